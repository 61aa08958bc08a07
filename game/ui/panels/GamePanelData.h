#pragma once

#include "framework/ui/UIData.h"
#include "game/shell/configs/BossContext.h"
#include "game/shell/configs/PlayerContext.h"

#include <functional>
#include <memory>
#include <string>

namespace Tools {
class Timer;
}
namespace Core::Entities {
class ManualStats;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}
namespace Core::Input {
class IPlayerMovementInput;
}
namespace Core::Meta {
class Wallet;
}
namespace Core::Pause {
class IPauseService;
}
namespace Core::Tutorial {
class TutorialService;
}

namespace UI::Panels {

/// The records the game's panels receive. Records hold references to live objects, not copies.

/// "UpgradeMenu": the wallet shown, what the first touch of the stick starts, and that stick.
struct UpgradeMenuData : Orvelle::Core::Ui::UIData {
    UpgradeMenuData(Core::Meta::Wallet& playerWallet, std::function<void()> startGamePressed,
                    Core::Input::IPlayerMovementInput& playerInput)
        : PlayerWallet(&playerWallet), StartGamePressed(std::move(startGamePressed)),
          PlayerInput(&playerInput) {}
    Core::Meta::Wallet* PlayerWallet;
    std::function<void()> StartGamePressed;
    Core::Input::IPlayerMovementInput* PlayerInput;
};

/// The stage and fight HUDs: the hero against the level's opponent.
struct GameEquipmentData : Orvelle::Core::Ui::UIData {
    GameEquipmentData(std::shared_ptr<Core::Entities::ManualStats> enemyStats,
                      std::shared_ptr<Core::Entities::ManualStats> playerStats,
                      const Core::Configs::PlayerContext& playerContext,
                      const Core::Configs::BossContext& bossContext, bool isBonusBoss)
        : IsBonusBoss(isBonusBoss), EnemyStats(std::move(enemyStats)), PlayerStats(std::move(playerStats)),
          PlayerIcon(playerContext.PlayerIcon), BossIcon(bossContext.BossIcon) {}
    bool IsBonusBoss;
    std::shared_ptr<Core::Entities::ManualStats> EnemyStats;
    std::shared_ptr<Core::Entities::ManualStats> PlayerStats;
    std::string PlayerIcon;
    std::string BossIcon;
};

/// The bonus fight's HUD, with the fight's temporary wallet.
struct BonusLevelGameEquipmentData : GameEquipmentData {
    BonusLevelGameEquipmentData(std::shared_ptr<Core::Entities::ManualStats> enemyStats,
                                std::shared_ptr<Core::Entities::ManualStats> playerStats,
                                Core::Meta::Wallet& wallet, const Core::Configs::PlayerContext& playerContext,
                                const Core::Configs::BossContext& bossContext)
        : GameEquipmentData(std::move(enemyStats), std::move(playerStats), playerContext, bossContext, true),
          Wallet(&wallet) {}
    Core::Meta::Wallet* Wallet;
};

/// The stage HUD as the level loads.
struct PrepareGameEquipmentData : GameEquipmentData {
    PrepareGameEquipmentData(Core::Tutorial::TutorialService* tutorialService,
                             Core::Entities::Player::PlayerMetaService& playerMetaStatsService,
                             Tools::Timer& timer, Tools::Timer& additionalTimer,
                             std::shared_ptr<Core::Entities::ManualStats> enemyStats,
                             std::shared_ptr<Core::Entities::ManualStats> playerStats,
                             const Core::Configs::PlayerContext& playerContext,
                             const Core::Configs::BossContext& bossContext, bool isBonusBoss)
        : GameEquipmentData(std::move(enemyStats), std::move(playerStats), playerContext, bossContext,
                            isBonusBoss),
          TutorialService(tutorialService), PlayerMetaStatsService(&playerMetaStatsService), Timer(&timer),
          AdditionalTimer(&additionalTimer) {}
    Core::Tutorial::TutorialService* TutorialService;
    Core::Entities::Player::PlayerMetaService* PlayerMetaStatsService;
    Tools::Timer* Timer;
    Tools::Timer* AdditionalTimer;
};

/// The stage HUD once the stage has started, with the hero's live stats.
struct ForceGameEquipmentData : GameEquipmentData {
    using GameEquipmentData::GameEquipmentData;
};

/// The arena HUD: how many monsters and the hero's stats.
struct ArenaFightUIData : Orvelle::Core::Ui::UIData {
    ArenaFightUIData(int definedMonsters, std::shared_ptr<Core::Entities::ManualStats> playerStats)
        : DefinedMonsters(definedMonsters), PlayerStats(std::move(playerStats)) {}
    int DefinedMonsters;
    std::shared_ptr<Core::Entities::ManualStats> PlayerStats;
};

/// "BossLevelUI": the boss's icon on the level road.
struct BossLevelUIData : Orvelle::Core::Ui::UIData {
    std::string BossIcon;
};

/// "ExtraTime": the extra time offered and what watching or refusing does.
struct ExtraTimeUIData : Orvelle::Core::Ui::UIData {
    float AdditionalTime = 0.0f;
    std::function<void()> Skip;
    std::function<void()> Reward;
    Core::Pause::IPauseService* PauseService = nullptr;
};

/// "LeaderBoard" after a level: the league score grows by the completed (true) or lost (false)
/// level's points, newly reached podium prizes are paid, and the next level follows. ToLookAt() is
/// the table opened from the menu: nothing is added or paid, and the panel closes itself after the
/// table has shown, leaving the level as it is.
struct LeaderBoardData : Orvelle::Core::Ui::UIData {
    explicit LeaderBoardData(bool isLevelCompleted) : _isLevelCompleted(isLevelCompleted) {}
    [[nodiscard]] static std::shared_ptr<LeaderBoardData> ToLookAt() {
        auto data = std::make_shared<LeaderBoardData>(false);
        data->_isToLookAt = true;
        return data;
    }
    [[nodiscard]] bool IsLevelCompleted() const { return _isLevelCompleted; }
    [[nodiscard]] bool IsToLookAt() const { return _isToLookAt; }

private:
    bool _isLevelCompleted;
    bool _isToLookAt = false;
};

/// "ExtraHit": what watching the ad (an extra hit) or refusing (the loss stands) does. The boss
/// battle opens it, keeping the other panels, when the hero dies:
///     auto offer = std::make_shared<ExtraHitUIData>();
///     offer->Skip = [...] { /* the loss stands */ };
///     offer->Reward = [...] { /* the extra hit */ };
///     gameUIManager.ShowUiPanel(GameScenes::ExtraHit, false, offer);
/// Exactly one of the two runs, once.
struct ExtraHitUIData : Orvelle::Core::Ui::UIData {
    std::function<void()> Skip;
    std::function<void()> Reward;
};

/// "AfterLevelReward" and "AfterLevelRewardLose": the base reward, the wallet it goes to and the
/// progress towards the next hero (0, 1, -1 and no sprites after a loss).
struct AfterLevelRewardData : Orvelle::Core::Ui::UIData {
    AfterLevelRewardData(Core::Meta::Wallet* wallet, float giftProgressStartValue, float giftProgressEndValue,
                         int moneyCount, int idNextCharacter, std::string background, std::string fill)
        : Wallet(wallet), Background(std::move(background)), Fill(std::move(fill)),
          GiftProgressStartValue(giftProgressStartValue), GiftProgressEndValue(giftProgressEndValue),
          MoneyCount(moneyCount), IDNextCharacter(idNextCharacter) {}
    Core::Meta::Wallet* Wallet;
    std::string Background;
    std::string Fill;
    float GiftProgressStartValue;
    float GiftProgressEndValue;
    int MoneyCount;
    int IDNextCharacter;
};

} // namespace UI::Panels
