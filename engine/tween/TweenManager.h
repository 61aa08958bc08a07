#pragma once

#include "engine/tween/detail/TweenControl.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace detail {
class TweenNode;
}

/// Owns and moves every tween. The runtime holds the one instance and runs its pass in the tween
/// phase of each frame, after async continuations and before LateUpdate. Tweens run in creation
/// order; a tween created during the pass (in a tween callback) first moves in the next frame's pass.
/// Safe mode is always on: a tween whose target is destroyed ends quietly, and an exception in a
/// tween callback is logged while the pass goes on.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    [[nodiscard]] static TweenManager& Current();
    [[nodiscard]] static bool Exists();

    /// The frame's pass: each playing tween advances by this frame's game time or real time.
    void Update();
    /// Kills every tween (completing each first when asked); returns how many.
    int KillAll(bool complete = false);
    /// Live tweens and sequences, not counting the tweens inside sequences.
    [[nodiscard]] size_t ActiveCount() const;

private:
    friend struct detail::TweenControl;

    void Unregister(detail::TweenNode& node);

    std::vector<std::unique_ptr<detail::TweenNode>> _active;
    std::vector<std::unique_ptr<detail::TweenNode>> _pending; // created since the last pass began
    std::unordered_map<uint64_t, detail::TweenNode*> _byId;
};

} // namespace Engine
