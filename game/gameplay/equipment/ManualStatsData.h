#pragma once

#include <string>

namespace Core::Equipment {

/// A plain damage and health pair, authored in items, configurations and levels. Nothing clamps
/// or reports its values.
class ManualStatsData {
public:
    ManualStatsData() = default;
    ManualStatsData(int damage, int healthPoints) : _damage(damage), _healthPoints(healthPoints) {}

    [[nodiscard]] int Damage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }
    [[nodiscard]] int HealthPoints() const { return _healthPoints; }
    void SetHealthPoints(int healthPoints) { _healthPoints = healthPoints; }

    /// "DMG <damage>" and "HP <health>" on two lines, each only when not 0.
    [[nodiscard]] std::string ToString() const;

    bool operator==(const ManualStatsData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("_damage", _damage);
        v("_healthPoints", _healthPoints);
    }

private:
    int _damage = 0;
    int _healthPoints = 0;
};

/// The stat text of a damage and health pair, shared by both pair types.
[[nodiscard]] std::string StatsText(int damage, int healthPoints);

} // namespace Core::Equipment
