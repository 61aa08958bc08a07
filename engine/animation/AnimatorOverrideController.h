#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A controller's graph with some of its clips swapped, by the name of the clip they replace: a
/// weapon's attack clip stands in for the placeholder "Dummy_Attack". The graph is shared; the swaps
/// belong to this object, which an Animator uses through SetOverrideController. A swap made while a
/// state plays the clip takes effect in the animator's next update, at the same point of the state.
class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Base() const { return _base; }

    /// Plays `clip` wherever the graph names `originalClip`; an empty clip removes the swap.
    void SetOverride(std::string_view originalClip, std::shared_ptr<const AnimationClip> clip);
    /// The clip that stands in for `originalClip`, or null when there is no swap.
    [[nodiscard]] const std::shared_ptr<const AnimationClip>* Find(std::string_view originalClip) const;
    [[nodiscard]] int OverrideCount() const { return static_cast<int>(_overrides.size()); }
    /// Changes with every swap (animators notice it and rebind).
    [[nodiscard]] uint64_t Version() const { return _version; }

private:
    std::shared_ptr<const AnimatorController> _base;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> _overrides;
    uint64_t _version = 0;
};

} // namespace Engine
