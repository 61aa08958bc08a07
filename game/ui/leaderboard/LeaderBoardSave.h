#pragma once

#include "game/gameplay/environment/TypeEnvironment.h"

namespace UI::LeaderBoard {

/// The league's record, saved as "LeaderBoard".
struct LeaderBoardSave {
    /// The index of a podium prize: none paid yet.
    static constexpr int NoRewardIndex = 4;

    int PlayerScore = 0;
    /// The best podium prize already paid: 0 gold, 1 silver, 2 bronze, NoRewardIndex none.
    int CollectedRewardIndex = NoRewardIndex;
    /// The league's environment.
    ::Core::Environment::TypeEnvironment Type = ::Core::Environment::TypeEnvironment::Viking;
    /// Prize money waiting for the main menu; only in memory, the file always holds 0.
    int Money = 0;

    template <class V>
    void Fields(V& v) {
        v("PlayerScore", PlayerScore);
        v("CollectedRewardIndex", CollectedRewardIndex);
        v("Type", Type);
        v("Money", Money);
    }
};

} // namespace UI::LeaderBoard
