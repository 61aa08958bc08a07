/*
 * Carries a reward panel from its data record to a single paid answer. TakeRecord comes first: it
 * resets the answer, fills the views and wires the buttons. A claim press then stops the gauge
 * through CachedImpactScale, while a skip goes through Accept, Decide and OnSkip in that order.
 * The _answered flag is the gate they share, and _moneyRewardCount holds the base reward until
 * Decide replaces it with the final one. DeInit undoes the button wiring.
 */
#include "game/ui/reward/RewardPanelBase.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "framework/ui/UiManager.h"
#include "game/shell/Wallet.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/panels/GameUIManager.h"

namespace UI::Reward {

int RewardPanelBase::MultipliedReward(float multiplier, int moneyCount) {
    // The fraction is dropped, not rounded: 1.5 x 25 = 37.5 pays 37.
    return Engine::Mathf::TruncToInt(multiplier * static_cast<float>(moneyCount));
}

void RewardPanelBase::SetViews(const Views& views) {
    _rewardView = views.Reward;
    _impactScale = views.Gauge;
    _claimButton = views.Claim;
    _skipButton = views.Skip;
    _walletView = views.Wallet;
    _coinRewardAnimation = views.Coins;
    _claimButtonAnimations = views.Buttons;
    _moneyStateAnimations = views.Money;
}

bool RewardPanelBase::TakeRecord(const std::shared_ptr<Orvelle::Core::Ui::UIData>& data) {
    // Null when the manager is of another type; HideSelf goes through UIManager and does not
    // depend on this cast.
    _gameUIManager = dynamic_cast<Panels::GameUIManager*>(UIManager);
    _afterLevelRewardData = std::dynamic_pointer_cast<Panels::AfterLevelRewardData>(data);
    // Returning here leaves the buttons unwired and the previous answer state untouched, so a
    // caller has to stop on false.
    if (!_afterLevelRewardData) {
        Engine::Debug::LogError(Scene() + " opened without its reward record");
        return false;
    }
    _answered = false;
    _moneyRewardCount = _afterLevelRewardData->MoneyCount;
    EnableRaycast();
    if (RewardView* view = _rewardView.Get()) {
        view->Init(_afterLevelRewardData->MoneyCount);
    }
    Core::Meta::Wallet* shown = _afterLevelRewardData->Wallet;
    // The view takes its figure here, before anything is credited, so it starts from the balance
    // without this reward.
    if (Menu::WalletView* view = _walletView.Get(); view != nullptr && shown != nullptr) {
        view->Init(*shown);
    }
    if (CoinRewardAnimation* coins = _coinRewardAnimation.Get()) {
        // The application's wallet is paid; the record's (the one shown) only when there is none.
        auto* wallet = Engine::DiContainer::Application().TryResolve<Core::Meta::Wallet>();
        coins->SetWallet(wallet != nullptr ? wallet : shown);
    }
    // The button callbacks hold a Ref instead of `this`, so a click that arrives after the panel
    // is destroyed does nothing.
    Engine::Ref<RewardPanelBase> self(this);
    if (Core::Ads::PreAdsButton* claim = _claimButton.Get()) {
        claim->InitPreCallback([self] {
            if (RewardPanelBase* panel = self.Get()) {
                panel->CachedImpactScale();
            }
        });
    }
    if (Engine::Button* skip = _skipButton.Get()) {
        _skipClicked = skip->OnClick.Subscribe([self] {
            if (RewardPanelBase* panel = self.Get()) {
                panel->SkipButtonClick();
            }
        });
    }
    return true;
}

void RewardPanelBase::CachedImpactScale() {
    if (ImpactScaleData::ImpactScaleAfterLevelReward* gauge = _impactScale.Get()) {
        _bonusValue = gauge->Stop();
    }
}

void RewardPanelBase::SkipButtonClick() {
    // The record is tested before Accept, because Accept uses up the panel's only answer.
    if (!_afterLevelRewardData || !Accept()) {
        return;
    }
    Decide(_moneyRewardCount);
    OnSkip();
}

bool RewardPanelBase::Accept() {
    if (_answered) {
        return false;
    }
    // Set before the effects below, so a second answer arriving while they run is already turned
    // away.
    _answered = true;
    DisableRaycast();
    if (ClaimButtonAnimations* buttons = _claimButtonAnimations.Get()) {
        buttons->HideMoneyClaimButtons();
    }
    Engine::Haptics::ImpactLight();
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
    return true;
}

void RewardPanelBase::Decide(int money) {
    // From here on MoneyRewardCount() is the amount decided, no longer the record's base reward.
    _moneyRewardCount = money;
    if (CoinRewardAnimation* coins = _coinRewardAnimation.Get()) {
        coins->Credit(money);
    }
}

void RewardPanelBase::HideSelf() {
    if (UIManager != nullptr) {
        UIManager->HidePanel(Scene());
    }
}

void RewardPanelBase::DeInit() {
    // Drops the subscription made in TakeRecord, so the skip button no longer calls a closed
    // panel.
    _skipClicked.Reset();
    if (Core::Ads::PreAdsButton* claim = _claimButton.Get()) {
        claim->RemoveAdsLogic();
    }
}

} // namespace UI::Reward
