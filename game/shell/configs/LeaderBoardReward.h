#pragma once

namespace Core::Configs::LeaderBoard {

/// The prize of one podium place (at least 0).
struct LeaderBoardReward {
    int money = 0;

    template <class V>
    void Fields(V& v) {
        v("money", money);
    }
};

} // namespace Core::Configs::LeaderBoard
