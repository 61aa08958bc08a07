/*
 * Gives each part a state by comparing its position with the active index, in one pass from first
 * to last. The parts carry out the change themselves.
 */
#include "game/gameplay/platforms/MultiGradualOpeningEquippingPlatform.h"

#include "game/gameplay/platforms/GradualOpeningEquippingPlatform.h"

namespace Core::Environment {

// With four parts and index 1, part 0 unlocks at once, part 1 unlocks with or without the
// animation, part 2 is locked and part 3 hidden.
void MultiGradualOpeningEquippingPlatform::SetActiveSubPlatformIndex(int index, bool unlockImmediate) {
    _activeSubPlatform = index;
    for (int i = 0; i < static_cast<int>(_subPlatforms.size()); ++i) {
        auto* part =
            dynamic_cast<GradualOpeningEquippingPlatform*>(_subPlatforms[static_cast<size_t>(i)].Get());
        if (part == nullptr) {
            continue;
        }
        if (i < index) {
            part->UnlockImmediate();
        } else if (i == index && index > 0) {
            if (unlockImmediate) {
                part->UnlockImmediate();
            } else {
                part->Unlock();
            }
        } else if (i == index) {
            // The first part is open from the start.
        } else if (i == index + 1) {
            part->LockImmediate();
        } else {
            part->Hide();
        }
    }
}

} // namespace Core::Environment
