#pragma once

#include "game/shell/configs/EntityConfig.h"

namespace Core::Configs::Entities {

/// A hero's start: its stats and its movement speed (units per second, minimum 0).
class PlayerConfig : public EntityConfig {
public:
    [[nodiscard]] float MovementSpeed() const { return _movementSpeed; }

    template <class V>
    void Fields(V& v) {
        EntityConfig::Fields(v);
        v("_movementSpeed", _movementSpeed);
    }

private:
    float _movementSpeed = 0.0f;
};

} // namespace Core::Configs::Entities
