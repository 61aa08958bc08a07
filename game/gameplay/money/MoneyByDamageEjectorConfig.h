#pragma once

#include "engine/assets/VectorJson.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"

namespace Core::Environment {

/// How the bonus boss's coins pop out of it on each hit (assets/config/money-ejectors/<name>.json).
/// Landing points lie on a circle about the boss in world units, cut by the two slices; the jumps
/// run in the bonus HUD's canvas units.
struct MoneyByDamageEjectorConfig {
    /// Added to every landing point (world units).
    Engine::Vector2 Offset{0, 0};
    /// Distance of the landing points from the boss (world units).
    float Radius = 2.0f;
    /// Seconds of each coin's jump.
    float Duration = 0.5f;
    /// Height of the jump arc (canvas units).
    float JumpPower = 2.0f;
    /// Coins shown per health point removed.
    float VisualMoneyByDamage = 0.2f;
    /// Shortest and longest start delay of a coin's jump (seconds).
    float MinDelay = 0.0f;
    float MaxDelay = 0.2f;
    /// 0 to 1: how far up (vertical) and right (horizontal) of the boss the landing points may lie;
    /// 1 allows the whole circle, 0.5 only the lower or left half.
    float VerticalSlice = 0.2f;
    float HorizontalSlice = 0.2f;
    Engine::Ease Ease = Engine::Ease::OutQuart;

    template <class V>
    void Fields(V& v) {
        v("Offset", Offset);
        v("Radius", Radius);
        v("Duration", Duration);
        v("JumpPower", JumpPower);
        v("VisualMoneyByDamage", VisualMoneyByDamage);
        v("MinDelay", MinDelay);
        v("MaxDelay", MaxDelay);
        v("VerticalSlice", VerticalSlice);
        v("HorizontalSlice", HorizontalSlice);
        v("Ease", Ease);
    }
};

} // namespace Core::Environment
