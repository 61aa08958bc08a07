#pragma once

#include "framework/ui/SafeArea.h"

namespace Orvelle::ScreenshotMaker {

/// The screenshot tool's copy of SafeArea, with the same fields and behaviour.
class SafeAreaApplier : public Orvelle::Core::Ui::SafeArea {
public:
    void ApplySafeAreaWithKoefficients(Engine::Rect safeArea) { ApplySafeAreaWithCoefficients(safeArea); }
};

} // namespace Orvelle::ScreenshotMaker
