/*
 * Turns a screen size into a canvas scale factor and makes the Canvas on the same object refit
 * whenever a setting is accepted. The setters check, store and then call RefreshCanvas; a refused
 * value leaves the old one in place and triggers no refit. ComputeScaleFactor relies on those
 * checks, since its divisions and logarithms need a finite reference resolution above zero.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

namespace Engine {

void CanvasScaler::SetScaleMode(ScaleMode mode) {
    _mode = mode;
    RefreshCanvas();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
    // Written as a negated comparison so that NaN, which compares false, is refused too.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Debug::LogWarning("CanvasScaler on '" + GetGameObject()->Name() + "': scale factor " +
                          std::to_string(factor) + " refused, it must be above 0");
        return;
    }
    _constantScaleFactor = factor;
    RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f) || !std::isfinite(resolution.x) ||
        !std::isfinite(resolution.y)) {
        Debug::LogWarning("CanvasScaler on '" + GetGameObject()->Name() + "': reference resolution " +
                          std::to_string(resolution.x) + "x" + std::to_string(resolution.y) +
                          " refused, both sides must be above 0");
        return;
    }
    _referenceResolution = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // A match that is not finite falls back to 0, the width, instead of being refused.
    _match = std::isfinite(match) ? Mathf::Clamp01(match) : 0.0f;
    RefreshCanvas();
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _constantScaleFactor;
    }
    // A minimised window reports no size; one pixel keeps the factor finite.
    float width = std::max(screenWidth, 1.0f);
    float height = std::max(screenHeight, 1.0f);
    // Blending in log space makes a match of 0.5 treat a screen twice as wide and half as tall
    // as the reference as a scale of 1.
    float logWidth = std::log2(width / _referenceResolution.x);
    float logHeight = std::log2(height / _referenceResolution.y);
    // With an 800x600 reference, a 1600x600 screen gives logs 1 and 0: match 0 yields 2, match 1
    // yields 1, and 0.5 yields about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, _match));
}

void CanvasScaler::RefreshCanvas() {
    if (GameObject* object = GetGameObject()) {
        if (Canvas* canvas = object->GetComponent<Canvas>()) {
            canvas->Refresh();
        }
    }
}

} // namespace Engine
