#pragma once

namespace UI::Reward {

/// How many coins a reward shower shows: the more digits the amount has, the more coins, drawn
/// once per shower from the engine's random generator.
class MoneyRewardCoinsCalculator {
public:
    /// The inclusive range of coins for an amount.
    struct CoinRange {
        int Min;
        int Max;
    };

    /// By the length of the amount's decimal text (a minus sign counts): 1 digit 0-9 coins,
    /// 2 digits 10-29, 3 digits 20-39, 4 digits 25-44, 5 or more 20-49.
    [[nodiscard]] static CoinRange RangeFor(int money);
    /// One draw from RangeFor(money), both ends included.
    [[nodiscard]] int GetMoney(int money) const;
};

} // namespace UI::Reward
