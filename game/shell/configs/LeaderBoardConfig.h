#pragma once

#include "game/shell/configs/LeaderBoardEntry.h"
#include "game/shell/configs/LeaderBoardReward.h"

#include <string>
#include <vector>

namespace Core::Configs::LeaderBoard {

/// One environment's league: the points a level adds, the look of the table, the podium prizes
/// and the bots, in the order they are listed (a bot listed first ranks above a later one of the
/// same score).
class LeaderBoardConfig {
public:
    /// Points for a completed level.
    [[nodiscard]] int LevelCompletedScore() const { return _levelCompletedScore; }
    /// Points for a level that was not completed.
    [[nodiscard]] int LevelLoosedScore() const { return _levelLoosedScore; }
    /// The ribbon under the league's name (a sprite name).
    [[nodiscard]] const std::string& Tape() const { return _tape; }
    /// The panel's background (a sprite name).
    [[nodiscard]] const std::string& Background() const { return _background; }
    [[nodiscard]] const std::string& LeagueName() const { return _leagueName; }
    [[nodiscard]] const LeaderBoardReward& GoldReward() const { return _goldReward; }
    [[nodiscard]] const LeaderBoardReward& SilverReward() const { return _silverReward; }
    [[nodiscard]] const LeaderBoardReward& BronzeReward() const { return _bronzeReward; }
    [[nodiscard]] const std::vector<LeaderBoardEntry>& Bots() const { return _bots; }

    template <class V>
    void Fields(V& v) {
        v("_levelCompletedScore", _levelCompletedScore);
        v("_levelLoosedScore", _levelLoosedScore);
        v("_tape", _tape);
        v("_background", _background);
        v("_leagueName", _leagueName);
        v("_goldReward", _goldReward);
        v("_silverReward", _silverReward);
        v("_bronzeReward", _bronzeReward);
        v("_bots", _bots);
    }

private:
    int _levelCompletedScore = 0;
    int _levelLoosedScore = 0;
    std::string _tape;
    std::string _background;
    std::string _leagueName;
    LeaderBoardReward _goldReward;
    LeaderBoardReward _silverReward;
    LeaderBoardReward _bronzeReward;
    std::vector<LeaderBoardEntry> _bots;
};

} // namespace Core::Configs::LeaderBoard
