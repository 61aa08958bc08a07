#pragma once

namespace Orvelle::Core::Ui {

/// What one tween description animates (also reachable as UiTweener::TweenAnimType).
enum class TweenAnimType {
    Rotate = 0,
    Scale = 1,
    MoveToAnchoredPosition = 2,
    Color = 3,
    CanvasGroup = 4,
};

} // namespace Orvelle::Core::Ui
