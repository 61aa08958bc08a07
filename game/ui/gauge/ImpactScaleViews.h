#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/gauge/ImpactScaleView.h"

namespace ImpactScaleData {

/// The fight HUD's needle: it turns from +AngleThreshold degrees at the left end to
/// -AngleThreshold at the right end, and the text shows the multiplier as "x1.5".
class ImpactScaleViewBossDamage final : public ImpactScaleView {
public:
    void SetPointerValue(float t) override;
    void SetMultiplierText(float multiplier) override;

    void SetMultiplierTextView(Engine::Text* text) { _multiplierText = text; }
    [[nodiscard]] float AngleThreshold() const { return _angleThreshold; }

private:
    float _angleThreshold = 60.0f;
    Engine::Ref<Engine::Text> _multiplierText;
};

/// The reward panels' marker: it slides sideways up to MaxOffset units each way; no text.
class ImpactScaleViewAfterLevelReward final : public ImpactScaleView {
public:
    void SetPointerValue(float t) override;
    void SetMultiplierText(float) override {}

private:
    int _maxOffset = 300;
};

} // namespace ImpactScaleData
