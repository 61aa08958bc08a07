#pragma once

#include "engine/core/Ref.h"
#include "game/shell/configs/CurrencyReward.h"

#include <memory>

namespace Core::Entities {
class Entity;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Meta {
class Wallet;
}
namespace UI::Panels {
class GameUIManager;
}

namespace Core::Battles {

class BattleFinishHandlerBase;
class IBattle;

/// Picks the finish handler of the current level: the bonus one for a bonus fight configuration,
/// the default one otherwise.
class BattleFinishHandlerFactory {
public:
    BattleFinishHandlerFactory(IBattle& battle, Levels::GameLevelsManager& gameLevelsManager,
                               Meta::Wallet& wallet, UI::Panels::GameUIManager& gameUIManager,
                               Configs::General::CurrencyReward reward, Entities::Entity& enemy);

    [[nodiscard]] std::unique_ptr<BattleFinishHandlerBase> Create() const;

private:
    Meta::Wallet* _wallet;
    UI::Panels::GameUIManager* _gameUIManager;
    Configs::General::CurrencyReward _reward;
    Levels::GameLevelsManager* _gameLevelsManager;
    IBattle* _battle;
    Entities::Entity* _enemy;
};

} // namespace Core::Battles
