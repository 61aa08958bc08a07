/*
 * Turns the length of a reward's decimal text into a coin range and draws one number from it.
 */
#include "game/ui/reward/MoneyRewardCoinsCalculator.h"

#include "engine/core/Random.h"

#include <string>

namespace UI::Reward {

MoneyRewardCoinsCalculator::CoinRange MoneyRewardCoinsCalculator::RangeFor(int money) {
    switch (std::to_string(money).size()) {
    case 1:
        return {0, 9};
    case 2:
        return {10, 29};
    case 3:
        return {20, 39};
    case 4:
        return {25, 44};
    default:
        return {20, 49};
    }
}

int MoneyRewardCoinsCalculator::GetMoney(int money) const {
    const CoinRange range = RangeFor(money);
    // The upper bound of Range is exclusive, hence the + 1: 250 has three digits, so Range(20, 40)
    // yields 20 to 39.
    return Engine::Random::Range(range.Min, range.Max + 1);
}

} // namespace UI::Reward
