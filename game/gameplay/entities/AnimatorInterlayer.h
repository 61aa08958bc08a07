#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/IAnimator.h"

namespace Core::Entities {

/// Base of the animator wrappers: it owns the link to the engine's animator component and
/// switches it on and off; the kinds translate the attack and speed requests into its parameters.
class AnimatorInterlayer : public Engine::Component, public IAnimator {
public:
    /// The engine animator this wrapper drives, or nullptr.
    [[nodiscard]] Engine::Component* Animator() const { return _animator.Get(); }
    /// Sets the engine animator (what the template's author would pick).
    void SetAnimator(Engine::Component* animator) { _animator = animator; }

    /// Enables or disables the animator component; nothing without one.
    void EnableAnimator(bool isEnable) override;

private:
    Engine::Ref<Engine::Component> _animator;
};

} // namespace Core::Entities
