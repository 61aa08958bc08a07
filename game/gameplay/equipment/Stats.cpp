/*
 * Keeps a damage and health pair at 0 or above and tells subscribers about changes. The setters
 * clamp and raise one event, while the compound operators write the fields directly and raise one
 * event for each non-zero part of the other pair.
 */
#include "game/gameplay/equipment/Stats.h"

#include "engine/core/Mathf.h"
#include "game/gameplay/equipment/ManualStatsData.h"

#include <algorithm>

namespace Core::Equipment {

// Going through the setters clamps negative arguments to 0; nobody can have subscribed yet, so the
// events they raise reach no one.
Stats::Stats(int damage, int healthPoints) {
    SetDamage(damage);
    SetHealthPoints(healthPoints);
}

Stats::Stats(const Stats& other) : Stats(other._damage, other._healthPoints) {}

void Stats::SetDamage(int damage) {
    if (damage == _damage) {
        return;
    }
    _damage = std::max(damage, 0);
    _valueChanged.Raise(*this);
}

void Stats::SetHealthPoints(int healthPoints) {
    if (healthPoints == _healthPoints) {
        return;
    }
    _healthPoints = std::max(healthPoints, 0);
    _valueChanged.Raise(*this);
}

Stats& Stats::operator+=(const Stats& other) {
    if (other._damage != 0) {
        _damage = std::max(Engine::Mathf::SaturatingAdd(_damage, other._damage), 0);
        // Raised before health is added, so a subscriber sees the new damage with the old health
        // here; adding both values raises twice.
        _valueChanged.Raise(*this);
    }
    if (other._healthPoints != 0) {
        _healthPoints = std::max(Engine::Mathf::SaturatingAdd(_healthPoints, other._healthPoints), 0);
        _valueChanged.Raise(*this);
    }
    return *this;
}

Stats& Stats::operator-=(const Stats& other) {
    if (other._damage != 0) {
        // Both values are never below 0, so the difference cannot overflow.
        _damage = std::max(_damage - other._damage, 0);
        _valueChanged.Raise(*this);
    }
    if (other._healthPoints != 0) {
        _healthPoints = std::max(_healthPoints - other._healthPoints, 0);
        _valueChanged.Raise(*this);
    }
    return *this;
}

std::string Stats::ToString() const {
    return StatsText(_damage, _healthPoints);
}

} // namespace Core::Equipment
