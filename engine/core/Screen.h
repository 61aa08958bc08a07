#pragma once

#include "engine/core/Rect.h"

namespace Engine {

/// The size of the screen (or window) in pixels, origin bottom-left, y up.
class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    /// The part of the screen not covered by notches and rounded corners.
    [[nodiscard]] static Rect SafeArea();
    [[nodiscard]] static float Dpi();

    /// Set by the backend (or tests). The safe area follows the full screen (less the simulated
    /// notch) unless set after.
    static void SetSize(int width, int height);
    /// Leaves the top `topPixels` rows out of the safe area from now on, as a phone's notch does (a
    /// desktop window has none: 0). Survives window resizes.
    static void SetSimulatedNotch(int topPixels);
    [[nodiscard]] static int SimulatedNotch();
    static void SetSafeArea(Rect area);
    static void Reset();
};

} // namespace Engine
