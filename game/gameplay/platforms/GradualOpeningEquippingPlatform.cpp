/*
 * Shows or hides a platform part through its object's active flag and leaves the locked or
 * unlocked look to an optional unlock view.
 */
#include "game/gameplay/platforms/GradualOpeningEquippingPlatform.h"

#include "engine/core/GameObject.h"

namespace Core::Environment {

void GradualOpeningEquippingPlatform::Show() {
    GetGameObject()->SetActive(true);
}

void GradualOpeningEquippingPlatform::Hide() {
    GetGameObject()->SetActive(false);
}

void GradualOpeningEquippingPlatform::Unlock() {
    // Shown first, so the object is already active when the view starts its animation; without a
    // view the part simply appears.
    Show();
    if (PlatformUnlockView* view = _platformUnlockView.Get()) {
        view->Unlock();
    }
}

void GradualOpeningEquippingPlatform::UnlockImmediate() {
    Show();
    if (PlatformUnlockView* view = _platformUnlockView.Get()) {
        view->UnlockImmediate();
    }
}

void GradualOpeningEquippingPlatform::LockImmediate() {
    if (PlatformUnlockView* view = _platformUnlockView.Get()) {
        view->LockImmediate();
    }
}

} // namespace Core::Environment
