#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Sizes its own object to what its layout sources ask for (its layout group, its image's sprite,
/// a LayoutElement), axis by axis, in the layout pass. It sets the size with the current anchors,
/// so it suits objects whose anchors meet on the fitted axis.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    [[nodiscard]] FitMode HorizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    [[nodiscard]] FitMode VerticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    /// Applies the fit along `axis` (0 horizontal, 1 vertical).
    void SetLayout(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
