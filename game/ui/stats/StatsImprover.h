#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/stats/StatUpgradeEffect.h"
#include "game/ui/stats/StatViewFactory.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Core::Levels {
class GameLevelsManager;
}

namespace UI::Stats {

class StatUpgradeButton;
enum class ButtonPriceState;

/// The row of stat buttons in the upgrade menu, one per stat the level lets the player upgrade,
/// and what their taps do. An Active tap buys the next level for money; from level number 3 on
/// one unaffordable button at a time is offered for a rewarded ad (first the most expensive one,
/// after an ad upgrade a random one), and a watched ad grants the level. Every upgrade tap reports
/// the stat's class name ("DamageStat", ...) to analytics and shows the increase over the button.
class StatsImprover final : public Engine::Component {
public:
    static constexpr int _requiredLevelToRewardUpgrades = 3;

    void Construct(const Core::Configs::Visual::VisualSetting* visualSetting,
                   Core::Entities::Player::PlayerMetaService& playerMetaService,
                   Core::Levels::GameLevelsManager& gameLevelsManager);
    /// Spawns the level's buttons and makes the first ad offer.
    void Init(Core::Meta::Wallet& wallet);

    void UpgradeButtonClickHandle(const Core::Configs::Meta::StatLevelsConfig& config,
                                  StatUpgradeButton& button);
    void InitRewardButtons();

    [[nodiscard]] const std::vector<StatUpgradeButton*>& StatButtons() const { return _statButtons; }
    /// The analytics name of a stat class: "DamageStat", "HealthPointsStat", "MovementSpeedStat",
    /// "TimerSecondsStat" or "ResourceEarningStat".
    [[nodiscard]] static std::string StatClassName(const std::type_info& statType);

    // Authoring.
    void SetTemplate(StatViewFactory::ButtonTemplate buttonTemplate, Engine::Transform* root) {
        _statUpgradeButtonTemplate = std::move(buttonTemplate);
        _root = root;
    }

private:
    void InitMaxPricedAd(const std::vector<StatUpgradeButton*>& inactive);
    void InitRandomPricedAd(const std::vector<StatUpgradeButton*>& inactive);
    static void PlaySound(ButtonPriceState state);

    StatViewFactory::ButtonTemplate _statUpgradeButtonTemplate;
    Engine::Ref<Engine::Transform> _root;
    StatUpgradeEffect _statUpgradeEffect;
    Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    const Core::Configs::Visual::VisualSetting* _visualSetting = nullptr;
    Core::Entities::Player::PlayerMetaService* _playerMetaStatsService = nullptr;
    std::vector<StatUpgradeButton*> _statButtons;
    Engine::SubscriptionBag _clicks;
    bool _isMaxPriceWasBought = false;
};

} // namespace UI::Stats
