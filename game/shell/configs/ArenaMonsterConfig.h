#pragma once

#include "game/shell/configs/EntityConfig.h"

namespace Core::Configs::Entities {

/// An arena monster: its stats, how fast it chases (units per second) and the seconds between its
/// attacks (both minimum 0).
class ArenaMonsterConfig final : public EntityConfig {
public:
    [[nodiscard]] float MovementSpeed() const { return _movementSpeed; }
    [[nodiscard]] float AttackDeltaTime() const { return _attackDeltaTime; }

    template <class V>
    void Fields(V& v) {
        EntityConfig::Fields(v);
        v("_movementSpeed", _movementSpeed);
        v("_attackDeltaTime", _attackDeltaTime);
    }

private:
    float _movementSpeed = 0.0f;
    float _attackDeltaTime = 0.0f;
};

} // namespace Core::Configs::Entities
