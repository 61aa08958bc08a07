#pragma once

#include <optional>

namespace Core::Bootstrap {
class IRoutineRunner;
}

namespace Core::Entities {

class Entity;
class IAnimator;

/// What an entity needs of its attack component.
class IEntityAttack {
public:
    virtual ~IEntityAttack() = default;

    /// Binds the attack to its owner, the routine runner its cooldowns wait on and the owner's
    /// animator wrapper (either may be absent); `attacksDeltaTime` replaces the pause between attacks
    /// only when given.
    virtual void Init(Entity& owner, Bootstrap::IRoutineRunner* routineRunner, IAnimator* animator,
                      std::optional<float> attacksDeltaTime) = 0;
};

} // namespace Core::Entities
