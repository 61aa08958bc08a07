/*
 * Passes the on and off switch to the linked animator component, if any.
 */
#include "game/gameplay/entities/AnimatorInterlayer.h"

namespace Core::Entities {

void AnimatorInterlayer::EnableAnimator(bool isEnable) {
    if (Engine::Component* animator = _animator.Get()) {
        animator->SetEnabled(isEnable);
    }
}

} // namespace Core::Entities
