#pragma once

namespace UI::LeaderBoard {

/// The leaderboard's timing.
struct LeaderboardAnimationData {
    /// Seconds between the end of the rank animation and the next level (at least 0).
    float AnimationTime = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("AnimationTime", AnimationTime);
    }
};

} // namespace UI::LeaderBoard
