/*
 * Turns the screen's safe area into anchors for a UI rectangle. On enable, the pixel rectangle
 * passes through the side multipliers, then is divided by the screen size into anchor fractions,
 * and last is set on the RectTransform of the game object. Each step can also be called on its
 * own.
 */
#include "framework/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvelle::Core::Ui {

namespace {

bool NearlyEqual(float a, float b) {
    // The tolerance is relative, so against 0 practically only 0 itself matches, while 2000
    // matches within about 0.002.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

} // namespace

int SafeArea::ScreenWidth() {
    return Engine::Screen::Width();
}

int SafeArea::ScreenHeight() {
    return Engine::Screen::Height();
}

void SafeArea::OnEnable() {
    if (!m_lastAppliedSafeArea) {
        m_lastAppliedSafeArea =
            Engine::Rect{0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    }
    ApplySafeAreaWithCoefficients(Engine::Screen::SafeArea());
}

void SafeArea::ApplySafeAreaWithCoefficients(Engine::Rect safeArea) {
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    const float left = safeArea.x * m_leftNotSafeAreaMultiplier;
    const float bottom = safeArea.y * m_bottomNotSafeAreaMultiplier;
    // The right and top insets are what remains beyond the safe area: width 2000, x 100 and safe
    // width 1800 leave 100, or 50 with multiplier 0.5.
    const float right = (width - (safeArea.x + safeArea.width)) * m_rightNotSafeAreaMultiplier;
    const float top = (height - (safeArea.y + safeArea.height)) * m_topNotSafeAreaMultiplier;
    ApplySafeArea(Engine::Rect{left, bottom, width - left - right, height - bottom - top});
}

void SafeArea::ApplySafeArea(Engine::Rect area) {
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    if (NearlyEqual(area.x, 0) && NearlyEqual(area.y, 0) && NearlyEqual(area.width, width) &&
        NearlyEqual(area.height, height)) {
        return;
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    // Pixels become fractions: x 100 and width 1800 on a 2000 pixel screen give anchors 0.05 and
    // 0.95.
    ApplySafeArea(Engine::Vector2{area.x / width, area.y / height},
                  Engine::Vector2{(area.x + area.width) / width, (area.y + area.height) / height});
}

void SafeArea::ApplySafeArea(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    if (auto* rect = Engine::RectTransform::Of(GetGameObject())) {
        rect->SetAnchors(anchorMin, anchorMax);
    }
}

} // namespace Orvelle::Core::Ui
