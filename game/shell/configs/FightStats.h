#pragma once

#include "game/gameplay/equipment/ManualStatsData.h"

namespace Core::Configs::Modes {

/// A boss's damage and health points.
class ManualBossStats : public ::Core::Equipment::ManualStatsData {
public:
    ManualBossStats() = default;
    ManualBossStats(int damage, int healthPoints) : ManualStatsData(damage, healthPoints) {}
};

/// An AI rival's damage and health points, and how fast it moves (at least 0) and turns (0 to 1).
class AIPlayerStats : public ::Core::Equipment::ManualStatsData {
public:
    AIPlayerStats() = default;
    AIPlayerStats(int damage, int healthPoints, float movementSpeed, float rotationSpeed)
        : ManualStatsData(damage, healthPoints), _movementSpeed(movementSpeed),
          _rotationSpeed(rotationSpeed) {}

    [[nodiscard]] float MovementSpeed() const { return _movementSpeed; }
    [[nodiscard]] float RotationSpeed() const { return _rotationSpeed; }

    template <class V>
    void Fields(V& v) {
        ManualStatsData::Fields(v);
        v("_movementSpeed", _movementSpeed);
        v("_rotationSpeed", _rotationSpeed);
    }

private:
    float _movementSpeed = 0.0f;
    float _rotationSpeed = 0.0f;
};

} // namespace Core::Configs::Modes
