#pragma once

namespace Core::Configs::Environment {

/// How a money spawn point refills and animates its coin (seconds, minimum 0).
struct MoneySpawnPointConfig {
    /// Time between a pick-up and the next coin.
    float SpawnCooldown = 0.0f;
    /// Seconds of the animation that shows a new coin and of the one that hides a collected coin.
    float TimeShowIn = 0.4f;
    float TimeShowOut = 0.4f;
    /// Scale factor of the show-in and show-out animation.
    float MultiplyScale = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("SpawnCooldown", SpawnCooldown);
        v("TimeShowIn", TimeShowIn);
        v("TimeShowOut", TimeShowOut);
        v("MultiplyScale", MultiplyScale);
    }
};

} // namespace Core::Configs::Environment
