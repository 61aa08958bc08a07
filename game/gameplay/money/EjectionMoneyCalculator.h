#pragma once

namespace Core::Environment {

/// Turns the health removed by each hit on the bonus boss into whole money and a number of coins to
/// show. Money comes in whole units; the fraction of a hit is carried to the next one (a carried
/// fraction above 0.99 counts as a whole unit), so a series of hits adds up to the money rate times
/// the health removed in all. Every hit shows at least one coin.
class EjectionMoneyCalculator {
public:
    /// `visualMoneyByDamage` coins and `moneyByDamage` money per health point removed.
    EjectionMoneyCalculator(float visualMoneyByDamage, float moneyByDamage);

    struct Result {
        int VisualMoneyCount = 0;
        int MoneyCount = 0;
    };

    /// The coins and the money of one hit that removed `damage` health.
    [[nodiscard]] Result Calculate(float damage);

    /// The fraction of money carried to the next hit (0 to 1).
    [[nodiscard]] float Remaining() const { return _remaining; }

private:
    float _visualMoneyByDamage;
    float _moneyByDamage;
    float _remaining = 0.0f;
};

} // namespace Core::Environment
