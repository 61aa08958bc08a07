#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <optional>

namespace Orvelle::Core::Ui {

/// Fits the anchors of its UI rectangle to the screen's safe area (the part no notch or rounded
/// corner covers) each time it is enabled. A multiplier per side says how much of that side's
/// inset the fitted area leaves out (1: all of it, 0: none). A screen without insets leaves the
/// authored anchors as they are.
class SafeArea : public Engine::Component {
public:
    float m_leftNotSafeAreaMultiplier = 1.0f;
    float m_rightNotSafeAreaMultiplier = 1.0f;
    float m_topNotSafeAreaMultiplier = 1.0f;
    float m_bottomNotSafeAreaMultiplier = 1.0f;

    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();

    /// Fits to `safeArea` (screen pixels, origin bottom-left) with the multipliers.
    void ApplySafeAreaWithCoefficients(Engine::Rect safeArea);
    /// Fits to `area` (screen pixels); the full screen changes nothing.
    void ApplySafeArea(Engine::Rect area);
    /// Sets the rectangle's anchors.
    void ApplySafeArea(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);

protected:
    void OnEnable() override;

private:
    std::optional<Engine::Rect> m_lastAppliedSafeArea;
};

} // namespace Orvelle::Core::Ui
