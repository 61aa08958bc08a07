#pragma once

#include "game/shell/configs/BoosterConfig.h"

namespace Core::Configs::Boosters {

/// How the speed-up shows: a trail of fading ghosts of the buyer, running particles, or both.
enum class DisplayEffect {
    None = 0,
    MeshTrail = 1,
    Particles = 2,
    Both = 3,
};

[[nodiscard]] inline bool HasFlag(DisplayEffect effect, DisplayEffect flag) {
    return (static_cast<int>(effect) & static_cast<int>(flag)) != 0;
}

/// A booster that adds to the buyer's movement speed while it lasts.
class BoosterSpeedUpConfig final : public BoosterConfig {
public:
    BoosterSpeedUpConfig() { _typeBoosters = Boosters::TypeBoosters::SpeedUp; }

    [[nodiscard]] float IncrementSpeed() const { return _incrementSpeed; }
    [[nodiscard]] DisplayEffect Effect() const { return displayEffect; }
    /// The particles' object template, or empty.
    [[nodiscard]] const std::string& RunParticles() const { return runParticles; }

    template <class V>
    void Fields(V& v) {
        BoosterConfig::Fields(v);
        v("_incrementSpeed", _incrementSpeed);
        v("displayEffect", displayEffect);
        v("runParticles", runParticles);
    }

private:
    float _incrementSpeed = 0.0f;
    DisplayEffect displayEffect = DisplayEffect::MeshTrail;
    std::string runParticles;
};

} // namespace Core::Configs::Boosters
