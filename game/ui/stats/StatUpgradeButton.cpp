/*
 * Drives one stat's upgrade button from the wallet's money and the price of the stat's next level.
 * Init stores the sources, draws once and subscribes; from then on a money change or a level-up
 * runs UpdateView, which settles the price state first and then writes the price and value texts.
 * A tap on the money button and the reward of the ad button both end in ClickHandle, which only
 * raises Clicked. The view is optional throughout.
 */
#include "game/ui/stats/StatUpgradeButton.h"

#include "framework/ui/buttons/AdsButton.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/UpgradableStat.h"
#include "game/shell/Wallet.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/shell/tools/EmojiConverter.h"
#include "game/ui/panels/ComponentExtensions.h"

#include <cstdio>
#include <sstream>

namespace UI::Stats {

void StatUpgradeButton::SetViews(Engine::Transform* effectPoint, StatUpgradeButtonView* view,
                                 StatUpButtonAnimation* animation) {
    _effectPoint = effectPoint;
    _statUpgradeButtonView = view;
    _animation = animation;
}

// The wallet and the levels config are kept as plain pointers and must outlive the button's use of
// them; the stat is shared and the context data is copied. SetViews has to come first for the view
// to be set up here.
void StatUpgradeButton::Init(std::shared_ptr<Core::Entities::UpgradableStat> stat,
                             const Core::Configs::Meta::StatLevelsConfig& statLevelsConfig,
                             const Core::Configs::Meta::StatsContextData& statsContextData,
                             const Core::Configs::Meta::PriceTextContextData& priceTextContextData,
                             Core::Meta::Wallet& wallet,
                             const Core::Configs::Visual::VisualSetting* visualSettings) {
    _statsContextData = statsContextData;
    _wallet = &wallet;
    _source = std::move(stat);
    _statLevelsConfig = &statLevelsConfig;
    // Before UpdateView, because the view can't apply a state's look until its Init has run.
    if (StatUpgradeButtonView* view = _statUpgradeButtonView.Get()) {
        view->Init(visualSettings);
    }
    _emojiSizeParameter = Tools::EmojiSizeParameter{priceTextContextData.Size};
    _emojiSpaceParameter = Tools::EmojiSpaceParameter{priceTextContextData.Space, Tools::TypeSide::Left};
    UpdateView();
    // Drops the subscriptions of an earlier Init, so a reused button doesn't react to its former
    // stat or update twice for one change.
    _subscriptions.Clear();
    if (_source) {
        _subscriptions +=
            _source->LevelUpgraded().Subscribe([this](Core::Entities::UpgradableStat&) { UpdateView(); });
    }
    _subscriptions += _wallet->Money().OnValueChanged().Subscribe([this](int money) { UpdateView(money); });
}

// Gives 0 when there is no stat, which a caller can't tell from a free level.
float StatUpgradeButton::Price() const {
    return _source ? static_cast<float>(_source->NextLevel().Price) : 0.0f;
}

void StatUpgradeButton::SetCanBeReward(bool value) {
    _canBeReward = value;
    Panels::ComponentExtensions::DestructButton(*this);
    CheckButtonState();
}

// The money argument is ignored, since CheckButtonState reads the wallet itself; that lets the
// level-up handler call this without an amount. The state comes first because SetStatPrice picks
// its currency emoji from it.
void StatUpgradeButton::UpdateView(int /*money*/) {
    CheckButtonState();
    SetStatPrice();
    SetStatValue();
}

// Enough money wins over the ad offer. With a price of 100, a wallet of 100 gives Active; 99 gives
// Ads if the offer is held and NonActive if not. An unchanged state returns early, so the look,
// icon and press animation are set only on a change.
void StatUpgradeButton::CheckButtonState() {
    StatUpgradeButtonView* view = _statUpgradeButtonView.Get();
    if (view != nullptr && view->StatName() != nullptr) {
        view->StatName()->SetText(_statsContextData.StatName);
    }
    if (_wallet == nullptr || !_source) {
        return;
    }
    if (_wallet->Money().Value() >= _source->NextLevel().Price) {
        if (_priceState == ButtonPriceState::Active) {
            return;
        }
        _priceState = ButtonPriceState::Active;
        ConstructMoneyButton();
        if (view != nullptr) {
            view->SetActive();
        }
    } else if (_canBeReward) {
        // Runs before the early return, so the ad button is built again when SetCanBeReward has
        // removed it while the state was already Ads.
        ConstructAdsButton();
        if (_priceState == ButtonPriceState::Ads) {
            return;
        }
        _priceState = ButtonPriceState::Ads;
        if (view != nullptr) {
            view->SetAds();
        }
    } else {
        if (_priceState == ButtonPriceState::NonActive) {
            return;
        }
        _priceState = ButtonPriceState::NonActive;
        if (view != nullptr) {
            // Coming from Ads, the price is still hidden behind the ad text and has to be brought
            // back.
            view->ShowPrice(true);
            view->SetNonActive();
        }
    }
    EnteredState();
}

void StatUpgradeButton::ConstructMoneyButton() {
    Panels::ComponentExtensions::AddButton<Orvelle::Core::Ui::SimpleButton>(*this, [this] { ClickHandle(); });
    if (StatUpgradeButtonView* view = _statUpgradeButtonView.Get()) {
        view->ShowPrice(true);
    }
}

void StatUpgradeButton::ConstructAdsButton() {
    // The reward is a shared object that may be held after this button is gone, so it captures a
    // Ref and checks it instead of capturing this.
    Engine::Ref<StatUpgradeButton> self(this);
    auto reward = std::make_shared<Core::Ads::StatUpgradeAdsReward>([self] {
        if (StatUpgradeButton* button = self.Get()) {
            button->ClickHandle();
        }
    });
    // The click callback is left empty: the upgrade request comes from the reward, not from the
    // tap itself.
    auto* button = Panels::ComponentExtensions::AddButton<Orvelle::Core::Ui::AdsButton>(*this, {});
    StatUpgradeButtonView* view = _statUpgradeButtonView.Get();
    if (view != nullptr) {
        button->InitAdsButtons(view->AdsReadyObject(), view->AdsLoadingObject());
    }
    using State = Orvelle::Core::Ui::AdsButton::AdsState;
    button->InitAdsStates(State::Ready, State::Ready, State::Ready, State::Ready, State::Loading,
                          Orvelle::Core::Ui::AdsButton::AfterClickNoAdsLogic::LoadingState);
    button->Init(std::static_pointer_cast<Orvelle::Core::Ads::AdsReward>(reward));
    if (view != nullptr) {
        view->ShowPrice(false);
    }
}

// Active and Ads count as buyable and get the normal icon and the press animation; the other
// states get the non-active icon and no press response.
void StatUpgradeButton::EnteredState() {
    StatUpgradeButtonView* view = _statUpgradeButtonView.Get();
    const bool buyable = _priceState == ButtonPriceState::Active || _priceState == ButtonPriceState::Ads;
    if (view != nullptr && view->StatIcon() != nullptr) {
        view->StatIcon()->SetSprite(buyable ? _statsContextData.Sprite : _statsContextData.NonActiveSprite);
    }
    if (StatUpButtonAnimation* animation = _animation.Get()) {
        animation->SetEnabled(buyable);
    }
}

// Takes no money and raises no level; that is left to the subscribers. Before Init there is no
// config to pass, so nothing is raised.
void StatUpgradeButton::ClickHandle() {
    if (_statLevelsConfig != nullptr) {
        Clicked.Raise(*_statLevelsConfig, *this);
    }
}

std::string StatUpgradeButton::GetEmojiCode() const {
    switch (_priceState) {
    case ButtonPriceState::Active:
        return Tools::EmojiConverter::DollarEmojiCode;
    case ButtonPriceState::NonActive:
        return Tools::EmojiConverter::DollarEmojiCodeNonActive;
    case ButtonPriceState::Ticket:
        return Tools::EmojiConverter::TicketEmojiCode;
    // Ads lands here too; its price text is hidden at that time, so it needs no emoji.
    default:
        return {};
    }
}

void StatUpgradeButton::SetStatPrice() {
    StatUpgradeButtonView* view = _statUpgradeButtonView.Get();
    if (view == nullptr || view->Price() == nullptr || !_source) {
        return;
    }
    view->Price()->SetText(Tools::EmojiConverter::TextAndEmoji(std::to_string(_source->NextLevel().Price),
                                                               GetEmojiCode(),
                                                               {_emojiSpaceParameter, _emojiSizeParameter}));
}

void StatUpgradeButton::SetStatValue() {
    StatUpgradeButtonView* view = _statUpgradeButtonView.Get();
    if (view == nullptr || view->AdditionStatValue() == nullptr || !_source) {
        return;
    }
    // The next level's Value is an addition to the raw value, not the new total: 5 with a Value of
    // 0.5 is shown as 5.5.
    view->AdditionStatValue()->SetText(
        GetFinalStatValue(*_source, _source->RawValue() + _source->NextLevel().Value));
}

// The stat's concrete type picks the format. Earning has one fixed decimal, so 2 becomes "x2.0";
// the others use stream formatting, which drops trailing zeros, so a speed of 5 becomes "5M/S".
std::string StatUpgradeButton::GetFinalStatValue(const Core::Entities::UpgradableStat& stat,
                                                 float nextValue) {
    if (dynamic_cast<const Core::Entities::ResourceEarningStat*>(&stat) != nullptr) {
        // Even the largest float, 39 digits before the point, fits with the "x", a sign and the
        // decimal.
        char text[48];
        std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(nextValue));
        return text;
    }
    std::ostringstream out;
    out << nextValue;
    if (dynamic_cast<const Core::Entities::MovementSpeedStat*>(&stat) != nullptr) {
        out << "M/S";
    }
    return out.str();
}

} // namespace UI::Stats
