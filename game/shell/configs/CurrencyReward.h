#pragma once

namespace Core::Configs::General {

/// A level's fight reward (every amount minimum 0). No reward path pays RewardTickets.
struct CurrencyReward {
    int MoneyRewardForLose = 0;
    int MoneyRewardForWin = 0;
    int RewardTickets = 0;

    [[nodiscard]] int GetWinReward() const { return MoneyRewardForWin; }

    bool operator==(const CurrencyReward&) const = default;

    template <class V>
    void Fields(V& v) {
        v("MoneyRewardForLose", MoneyRewardForLose);
        v("MoneyRewardForWin", MoneyRewardForWin);
        v("RewardTickets", RewardTickets);
    }
};

} // namespace Core::Configs::General
