/*
 * Passes lock and unlock requests to an animator and a list of objects; an absent animator or a
 * destroyed object is skipped.
 */
#include "game/gameplay/platforms/PlatformUnlockView.h"

namespace Core::Environment {

void PlatformUnlockView::SetDisableObjectsWhenLock(std::vector<Engine::GameObject*> objects) {
    _disableObjectsWhenLock.assign(objects.begin(), objects.end());
}

void PlatformUnlockView::Unlock() {
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(UnlockTrigger);
    }
}

void PlatformUnlockView::UnlockImmediate() {
    if (Engine::Animator* animator = _animator.Get()) {
        // Starts layer 0 at normalized time 1, the end of the state, so no motion is seen.
        animator->Play(UnlockTrigger, 0, 1.0f);
    }
}

void PlatformUnlockView::LockImmediate() {
    for (const Engine::Ref<Engine::GameObject>& object : _disableObjectsWhenLock) {
        if (object) {
            object->SetActive(false);
        }
    }
}

} // namespace Core::Environment
