/*
 * Turns a stat's value and maximum into the widths of a bar's background, fill and trailing strip.
 * UpdateStats does the work and reads the range left by SetMinMaxStatValue, so the range has to be
 * set first. The strip is animated by one tween, which the next update or OnDestroy kills.
 */
#include "game/ui/bars/StatBar.h"

#include "engine/core/Mathf.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/tools/TextToLettersConverter.h"

#include <cmath>
#include <string>

namespace UI::Bars {

namespace {

// A finite ratio: 0 for NaN, infinities clamped.
float SafeRatio(float numerator, float denominator) {
    if (denominator == 0.0f) {
        return numerator > 0.0f ? 1.0f : 0.0f;
    }
    const float ratio = numerator / denominator;
    return std::isnan(ratio) ? 0.0f : Engine::Mathf::Clamp01(ratio);
}

void SetWidth(Engine::RectTransform& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

} // namespace

void StatBar::SetViews(Engine::Text* text, Engine::Image* statIcon, Engine::RectTransform* background,
                       Engine::RectTransform* fill, Engine::RectTransform* minusFill) {
    _text = text;
    _statIcon = statIcon;
    _background = background;
    _fill = fill;
    _minusFill = minusFill;
}

void StatBar::SetMinMaxStatValue(float min, float max) {
    _minStatValue = min;
    _maxStatValue = max;
}

void StatBar::UpdateStats(float statValue, float maxValue) {
    const int whole = Engine::Mathf::TruncToInt(statValue);
    // Room for the value counts the characters of the plain number, minus sign included, not of
    // the formatted text: 1500 gives 80 + 10 * 4 = 120 with the default sizes.
    _minSizeWithText = _minSize + _additionalSizeForLetter * static_cast<float>(std::to_string(whole).size());
    if (Engine::Text* text = _text.Get()) {
        text->SetText(Tools::TextToLettersConverter::FormatValue(whole));
    }
    if (maxValue == 0.0f) {
        // Without a maximum the value stands in for it, so a positive value shows a full fill.
        maxValue = statValue;
    }
    Engine::RectTransform* background = _background.Get();
    Engine::RectTransform* fill = _fill.Get();
    if (background == nullptr || fill == nullptr) {
        return;
    }
    const float lengthRatio = SafeRatio(maxValue - _minStatValue, _maxStatValue - _minStatValue);
    // With sizes 80 to 400, range 100 to 200, value 75 and maximum 150, the minimum is 100, the
    // ratio 0.5 and the width 100 + 0.5 * 300 = 250; the fill below gets 75 / 150 of that, 125.
    const float width = _minSizeWithText + lengthRatio * (_maxSize - _minSizeWithText);
    SetWidth(*background, width);
    Engine::RectTransform* minus = _minusFill.Get();
    if (minus != nullptr) {
        // Must come before the fill is resized: the strip takes the old size here, and the tween
        // below brings it to the new one.
        minus->SetSizeDelta(fill->SizeDelta());
    }
    const float fillWidth = SafeRatio(statValue, maxValue) * width;
    SetWidth(*fill, fillWidth);
    if (minus != nullptr) {
        _minusScaleTween.Kill(false);
        _minusScaleTween = Engine::Tweens::SizeDelta(minus, fill->SizeDelta(), MinusDurationSeconds);
        _minusScaleTween.SetDelay(MinusDelaySeconds);
    }
}

void StatBar::OnDestroy() {
    _minusScaleTween.Kill(false);
}

} // namespace UI::Bars
