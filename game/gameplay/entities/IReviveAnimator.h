#pragma once

#include "game/gameplay/entities/IAnimator.h"

namespace Core::Entities {

/// An animator wrapper that can bring its fighter back from death (the hero's).
class IReviveAnimator : public IAnimator {
public:
    virtual void Revive() = 0;
};

} // namespace Core::Entities
