#pragma once

#include "game/shell/tools/IPauseHandler.h"

namespace Core::Entities {

/// What an entity needs of its movement component.
class IEntityMovement : public Pause::IPauseHandler {
public:
    /// True while the component may move: not paused and not switched off.
    [[nodiscard]] virtual bool CanMove() const = 0;
    /// The switch that freezes the component independently of pause.
    virtual void SetCanMove(bool canMove) = 0;
};

} // namespace Core::Entities
