/*
 * Runs the upgrade row: it spawns the buttons, reacts to their taps and decides which one is
 * offered for an ad. Construct and SetTemplate must come before Init, which builds the buttons,
 * makes the first offer and subscribes to the clicks. Each tap is handled according to the
 * button's price state at that moment, and the switch's known states end by looking for a new
 * offer. The button list and the flag that an ad upgrade has happened are shared between taps and
 * offers.
 */
#include "game/ui/stats/StatsImprover.h"

#include "engine/core/Debug.h"
#include "framework/extensions/ExtensionsMethods.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/TimerSecondsStat.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/ui/panels/ComponentExtensions.h"
#include "game/ui/stats/StatUpgradeButton.h"

#include <algorithm>
#include <typeindex>

namespace UI::Stats {

void StatsImprover::Construct(const Core::Configs::Visual::VisualSetting* visualSetting,
                              Core::Entities::Player::PlayerMetaService& playerMetaService,
                              Core::Levels::GameLevelsManager& gameLevelsManager) {
    _visualSetting = visualSetting;
    _playerMetaStatsService = &playerMetaService;
    _gameLevelsManager = &gameLevelsManager;
}

void StatsImprover::Init(Core::Meta::Wallet& wallet) {
    // Only the level manager and the player service are required; the visual settings may be null,
    // in which case the factory yields no buttons.
    if (_gameLevelsManager == nullptr || _playerMetaStatsService == nullptr) {
        Engine::Debug::LogError("StatsImprover initialised before its collaborators");
        return;
    }
    StatViewFactory factory(_gameLevelsManager->CurrentLevel().LevelStats(), _statUpgradeButtonTemplate,
                            _root.Get(), *_playerMetaStatsService, wallet, _visualSetting);
    _statButtons = factory.SpawnButtons();
    InitRewardButtons();
    // Drops the subscriptions of an earlier Init, so that one tap is not handled twice.
    _clicks.Clear();
    for (StatUpgradeButton* button : _statButtons) {
        _clicks += button->Clicked.Subscribe(
            [this](const Core::Configs::Meta::StatLevelsConfig& config, StatUpgradeButton& clicked) {
                UpgradeButtonClickHandle(config, clicked);
            });
    }
}

std::string StatsImprover::StatClassName(const std::type_info& statType) {
    // The comparison is exact, unlike a dynamic_cast: a class derived from DamageStat gets the
    // fallback name, not "DamageStat".
    const std::type_index type(statType);
    if (type == typeid(Core::Entities::DamageStat)) {
        return "DamageStat";
    }
    if (type == typeid(Core::Entities::HealthPointsStat)) {
        return "HealthPointsStat";
    }
    if (type == typeid(Core::Entities::MovementSpeedStat)) {
        return "MovementSpeedStat";
    }
    if (type == typeid(Core::Entities::TimerSecondsStat)) {
        return "TimerSecondsStat";
    }
    if (type == typeid(Core::Entities::ResourceEarningStat)) {
        return "ResourceEarningStat";
    }
    return "UpgradableStat";
}

void StatsImprover::UpgradeButtonClickHandle(const Core::Configs::Meta::StatLevelsConfig& config,
                                             StatUpgradeButton& button) {
    // The state is read once, before anything is upgraded, so sound, analytics and the switch all
    // act on what the player tapped even if the upgrade changes the button.
    const ButtonPriceState state = button.PriceState();
    if (state == ButtonPriceState::Active || state == ButtonPriceState::Ads ||
        state == ButtonPriceState::Ticket) {
        Core::Ads::GameAnalytics::AnalyticsUpgradeStat(StatClassName(config.StatType()));
    }
    PlaySound(state);
    const std::type_index statType(config.StatType());
    const std::shared_ptr<Core::Entities::UpgradableStat> stat = _playerMetaStatsService->GetStat(statType);
    if (!stat) {
        Engine::Debug::LogError("No stat of the player for " + StatClassName(config.StatType()));
        return;
    }
    // Must be read before the upgrade, because the effect later subtracts it from the same stat
    // object's new value.
    const float previous = stat->RawValue();
    switch (state) {
    case ButtonPriceState::Active:
        // A refused purchase shows no effect, but the offers are still looked at again afterwards.
        if (_playerMetaStatsService->TryUpgradeStat(*stat)) {
            _statUpgradeEffect.PlayEffect(*stat, previous, button.EffectPoint());
        }
        InitRewardButtons();
        break;
    case ButtonPriceState::Ads:
        // Never reset here, so from the first ad upgrade on, this component picks its offers at
        // random.
        _isMaxPriceWasBought = true;
        // The offer has to be withdrawn before InitRewardButtons runs. Otherwise that method would
        // find this button still on offer and return without choosing another.
        button.SetCanBeReward(false);
        _playerMetaStatsService->UpgradeStatForAdReward(statType);
        _statUpgradeEffect.PlayEffect(*stat, previous, button.EffectPoint());
        InitRewardButtons();
        break;
    // These taps upgrade nothing; they only give the offer a chance to appear.
    case ButtonPriceState::NonActive:
    case ButtonPriceState::Ticket:
        InitRewardButtons();
        break;
    default:
        // A button that has never been checked has nothing to sell; the tap is ignored.
        Engine::Debug::LogError("Stat button tapped in price state " +
                                std::to_string(static_cast<int>(state)));
        break;
    }
}

void StatsImprover::InitRewardButtons() {
    if (_gameLevelsManager == nullptr ||
        _gameLevelsManager->CurrentLevelIndex() + 1 < _requiredLevelToRewardUpgrades) {
        return;
    }
    std::vector<StatUpgradeButton*> inactive;
    for (StatUpgradeButton* button : _statButtons) {
        if (button->PriceState() == ButtonPriceState::NonActive) {
            inactive.push_back(button);
        }
    }
    // Both pickers need a non-empty list, since one takes its front element and the other draws
    // from it.
    if (inactive.empty()) {
        return;
    }
    // Looks at all buttons, not just the inactive ones, so an offer standing anywhere in the row
    // blocks a second one.
    const bool offered = std::any_of(_statButtons.begin(), _statButtons.end(),
                                     [](StatUpgradeButton* b) { return b->CanBeReward(); });
    if (offered) {
        return;
    }
    if (_isMaxPriceWasBought) {
        InitRandomPricedAd(inactive);
    } else {
        InitMaxPricedAd(inactive);
    }
}

void StatsImprover::InitMaxPricedAd(const std::vector<StatUpgradeButton*>& inactive) {
    StatUpgradeButton* best = inactive.front();
    for (StatUpgradeButton* button : inactive) {
        // The strict comparison keeps the earliest button on a tie: with prices 50, 80 and 80 the
        // second is chosen.
        if (button->Price() > best->Price()) {
            best = button;
        }
    }
    best->SetCanBeReward(true);
}

void StatsImprover::InitRandomPricedAd(const std::vector<StatUpgradeButton*>& inactive) {
    // The caller guarantees at least one entry, so the drawn button is used without a check.
    Orvelle::Core::ExtensionsMethods::RandomFromList(inactive)->SetCanBeReward(true);
}

void StatsImprover::PlaySound(ButtonPriceState state) {
    // Taps in other states stay silent, including Ticket, even though that one is reported to
    // analytics.
    if (state != ButtonPriceState::Active && state != ButtonPriceState::Ads) {
        return;
    }
    if (Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundUpgradeButtonTap();
    }
}

} // namespace UI::Stats
