/*
 * Moves a gauge's pointer and writes its multiplier: one view turns a needle, the other slides a
 * marker, both from the same t in -1 to 1, and a view without a pointer ignores the move.
 */
#include "game/ui/gauge/ImpactScaleViews.h"

#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace ImpactScaleData {

namespace {
float NonNegative(float degrees) {
    // fmod keeps the sign of its input, so one turn is added below zero: -30 gives 330, 725 gives
    // 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

void ImpactScaleViewBossDamage::SetPointerValue(float t) {
    Engine::RectTransform* pointer = Pointer();
    if (pointer == nullptr) {
        return;
    }
    t = Engine::Mathf::Clamp(t, -1.0f, 1.0f);
    const Engine::Vector3 euler = pointer->LocalEulerAngles();
    // The minus turns the needle from positive to negative angles as t rises: with a threshold of
    // 60, t = 0.5 gives z = -30.
    pointer->SetLocalEulerAngles({NonNegative(euler.x), NonNegative(euler.y), -(t * _angleThreshold)});
}

void ImpactScaleViewBossDamage::SetMultiplierText(float multiplier) {
    if (Engine::Text* text = _multiplierText.Get()) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "x%.1f", static_cast<double>(multiplier));
        text->SetText(buffer);
    }
}

void ImpactScaleViewAfterLevelReward::SetPointerValue(float t) {
    Engine::RectTransform* pointer = Pointer();
    if (pointer == nullptr) {
        return;
    }
    t = Engine::Mathf::Clamp(t, -1.0f, 1.0f);
    const Engine::Vector2 position = pointer->AnchoredPosition();
    // With an offset of 300, t = -0.5 puts x at -150; y is kept.
    pointer->SetAnchoredPosition({t * static_cast<float>(_maxOffset), position.y});
}

} // namespace ImpactScaleData
