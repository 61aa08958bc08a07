#pragma once

namespace Core::Configs::Environment {

/// The strength of a speed strip (minimum 0).
struct MovementBoosterConfig {
    /// Velocity a body on the strip gains along it every physics step, in units per second.
    float BoostSpeed = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("BoostSpeed", BoostSpeed);
    }
};

} // namespace Core::Configs::Environment
