#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Core::Equipment {

/// An observable damage and health pair, both never below 0. Every change of a value raises
/// ValueChanged with the pair; writing the value it already has raises nothing.
class Stats {
public:
    Stats(int damage, int healthPoints);
    /// A new pair with the other's values (and no subscribers).
    explicit Stats(const Stats& other);
    Stats& operator=(const Stats&) = delete;

    [[nodiscard]] Engine::Event<Stats&>& ValueChanged() { return _valueChanged; }

    [[nodiscard]] int Damage() const { return _damage; }
    void SetDamage(int damage);
    [[nodiscard]] int HealthPoints() const { return _healthPoints; }
    void SetHealthPoints(int healthPoints);
    [[nodiscard]] int LargestStat() const { return _damage > _healthPoints ? _damage : _healthPoints; }

    /// Adds the other's values to this pair in place (a zero value of the other is skipped) and
    /// returns this pair.
    Stats& operator+=(const Stats& other);
    /// Subtracts the other's values in place, the same way.
    Stats& operator-=(const Stats& other);

    [[nodiscard]] std::string ToString() const;

private:
    Engine::Event<Stats&> _valueChanged;
    int _damage = 0;
    int _healthPoints = 0;
};

} // namespace Core::Equipment
