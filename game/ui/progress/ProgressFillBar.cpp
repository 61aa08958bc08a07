/*
 * Keeps the fill line in step with the markers. Create must run before the size setters have an
 * effect, since they work on the line it stores in _fillBar and do nothing without one.
 */
#include "game/ui/progress/ProgressFillBar.h"

#include "framework/extensions/MathExtensions.h"

#include <algorithm>
#include <cmath>

namespace UI::Progress {

Engine::RectTransform* ProgressFillBar::Create() {
    Engine::RectTransform* fill = _factory->CreateFillLine();
    _fillBar = fill;
    if (fill != nullptr && !_progressBarItems.empty()) {
        fill->GetTransform()->SetPosition(_progressBarItems.front()->GetTransform()->Position());
    }
    return fill;
}

float ProgressFillBar::GetFillMaxSize() const {
    if (_progressBarItems.empty()) {
        return 0.0f;
    }
    return _progressBarItems.back()->Rect()->AnchoredPosition().x -
           _progressBarItems.front()->Rect()->AnchoredPosition().x;
}

void ProgressFillBar::SetFillValue(float normalizedValue) {
    const float value = std::isfinite(normalizedValue) ? std::clamp(normalizedValue, 0.0f, 1.0f) : 0.0f;
    SetFillBarSize(Orvelle::Core::Extensions::MathExtensions::GetClampedValueFromZeroToOne(
        value, 0.0f, 1.0f, 0.0f, GetFillMaxSize()));
}

void ProgressFillBar::SetFillBarSize(float width) {
    if (Engine::RectTransform* fill = _fillBar.Get()) {
        fill->SetSizeDelta({width, fill->SizeDelta().y});
    }
}

} // namespace UI::Progress
