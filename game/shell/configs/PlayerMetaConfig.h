#pragma once

#include "game/shell/configs/PlayerConfig.h"

namespace Core::Configs::Entities {

/// The start of a new player: the meta stats' start values and the wallet (every field minimum 0).
class PlayerMetaConfig final : public PlayerConfig {
public:
    /// Start value of the money-earning stat.
    [[nodiscard]] float MoneyEarning() const { return _moneyEarning; }
    /// Start value of the stage-timer stat, in seconds.
    [[nodiscard]] int TimerSeconds() const { return _timerSeconds; }
    /// Seconds of stage time that a watched extra-time ad adds.
    [[nodiscard]] int AdditionalAdsTimerSeconds() const { return _additionalAdsTimerSeconds; }
    /// The wallet's starting money.
    [[nodiscard]] int Money() const { return _money; }
    /// The wallet's starting reward tickets; a new player's save starts with none regardless.
    [[nodiscard]] int RewardTickets() const { return _rewardTickets; }

    template <class V>
    void Fields(V& v) {
        PlayerConfig::Fields(v);
        v("_moneyEarning", _moneyEarning);
        v("_timerSeconds", _timerSeconds);
        v("_additionalAdsTimerSeconds", _additionalAdsTimerSeconds);
        v("_money", _money);
        v("_rewardTickets", _rewardTickets);
    }

private:
    float _moneyEarning = 0.0f;
    int _timerSeconds = 0;
    int _additionalAdsTimerSeconds = 0;
    int _money = 0;
    int _rewardTickets = 0;
};

} // namespace Core::Configs::Entities
