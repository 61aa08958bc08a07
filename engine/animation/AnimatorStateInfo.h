#pragma once

#include <string_view>

namespace Engine {

/// One layer's state as an Animator tells it: when the state is entered (Animator::StateEntered)
/// and when asked (Animator::GetCurrentAnimatorStateInfo). The name stays valid while the
/// animator keeps its controller.
struct AnimatorStateInfo {
    int layer = 0;
    std::string_view shortName;
    /// AnimatorHash of the short name.
    int shortNameHash = 0;
    /// Seconds of the clip the state plays (after overrides); 0 for a state without a clip.
    float length = 0.0f;
    /// Clip lengths played since the state was entered (past 1 for loops and ended once clips).
    float normalizedTime = 0.0f;

    [[nodiscard]] bool IsName(std::string_view name) const { return shortName == name; }
};

} // namespace Engine
