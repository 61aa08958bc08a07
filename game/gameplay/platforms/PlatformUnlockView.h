#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Core::Environment {

/// How a part of a platform looks locked and unlocking: the animator's "Unlock" state, and the
/// objects switched off while the part is locked.
class PlatformUnlockView : public Engine::Component {
public:
    static constexpr const char* UnlockTrigger = "Unlock";

    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    void SetDisableObjectsWhenLock(std::vector<Engine::GameObject*> objects);

    /// Plays the unlock animation.
    void Unlock();
    /// The unlocked end pose at once.
    void UnlockImmediate();
    /// Switches off the objects hidden while locked.
    void LockImmediate();

private:
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::GameObject>> _disableObjectsWhenLock;
};

} // namespace Core::Environment
