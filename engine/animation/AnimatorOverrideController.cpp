/*
 * Keeps a short list of clip swaps beside a shared base controller, searched linearly by original
 * name. SetOverride maintains one entry per name and stores no null clip, so a pointer from Find
 * leads to a real clip.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <algorithm>

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : _base(std::move(base)) {}

void AnimatorOverrideController::SetOverride(std::string_view originalClip,
                                             std::shared_ptr<const AnimationClip> clip) {
    // Counted before the early returns, so removing a swap that does not exist also changes the
    // version.
    ++_version;
    auto found = std::find_if(_overrides.begin(), _overrides.end(),
                              [&](const auto& entry) { return entry.first == originalClip; });
    if (!clip) {
        if (found != _overrides.end()) {
            _overrides.erase(found);
        }
        return;
    }
    if (found != _overrides.end()) {
        found->second = std::move(clip);
        return;
    }
    _overrides.emplace_back(std::string(originalClip), std::move(clip));
}

// The result points into the list, so it must not be kept across a SetOverride call, which may
// move or erase entries.
const std::shared_ptr<const AnimationClip>*
AnimatorOverrideController::Find(std::string_view originalClip) const {
    for (const auto& entry : _overrides) {
        if (entry.first == originalClip) {
            return &entry.second;
        }
    }
    return nullptr;
}

} // namespace Engine
