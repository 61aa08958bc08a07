#pragma once

#include "engine/core/Event.h"

namespace Core::Battles {

/// A duel that ends in a win or a loss of the hero, each raised once.
class IBattle {
public:
    virtual ~IBattle() = default;
    [[nodiscard]] virtual Engine::Event<>& PlayerWon() = 0;
    [[nodiscard]] virtual Engine::Event<>& PlayerLost() = 0;
    virtual void StartBattle() = 0;
};

} // namespace Core::Battles
