#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace Core::Entities {
class ManualStats;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Meta {
class Wallet;
}

namespace UI::Panels {

class GameUIManager;

/// Opens the HUD of a turn-based fight, closing every other panel: "BonusLevelBossFightUI" (with
/// the fight's temporary wallet) on a bonus level, else "BossFightUI".
class FightUIPanelFactory {
public:
    FightUIPanelFactory(std::shared_ptr<Core::Entities::ManualStats> playerStats,
                        std::shared_ptr<Core::Entities::ManualStats> enemyStats,
                        Core::Levels::GameLevelsManager& gameLevelsManager, GameUIManager& gameUIManager,
                        Core::Meta::Wallet& playerWallet, Core::Meta::Wallet& tempWallet,
                        Core::Entities::Player::PlayerMetaService& playerMetaService);

    /// `onComplete` runs once the chosen HUD has loaded and been initialised.
    void Show(std::function<void()> onComplete = {});

private:
    std::shared_ptr<Core::Entities::ManualStats> _playerStats;
    std::shared_ptr<Core::Entities::ManualStats> _enemyStats;
    Core::Levels::GameLevelsManager* _gameLevelsManager;
    GameUIManager* _gameUIManager;
    Core::Meta::Wallet* _tempWallet;
    Core::Entities::Player::PlayerMetaService* _playerMetaService;
    Engine::Subscription _sceneLoaded;
};

} // namespace UI::Panels
