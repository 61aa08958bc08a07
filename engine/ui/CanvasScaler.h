#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

/// Sets the scale factor of the root canvas on its object, so a panel authored at one resolution
/// fits screens of another.
class CanvasScaler final : public Component {
public:
    enum class ScaleMode {
        /// Canvas units are screen pixels times a fixed factor.
        ConstantPixelSize,
        /// The canvas keeps the reference resolution's proportions, matching width, height or a blend.
        ScaleWithScreenSize,
    };

    [[nodiscard]] ScaleMode GetScaleMode() const { return _mode; }
    void SetScaleMode(ScaleMode mode);
    /// The factor of ConstantPixelSize; values not above 0 are refused with a warning.
    [[nodiscard]] float ConstantScaleFactor() const { return _constantScaleFactor; }
    void SetConstantScaleFactor(float factor);
    /// The resolution panels are authored at; components not above 0 are refused with a warning.
    [[nodiscard]] Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 matches the screen width, 1 the height, values between blend them; clamped to [0, 1].
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// The scale factor for a screen of this size (sizes below one pixel count as one pixel).
    [[nodiscard]] float ComputeScaleFactor(float screenWidth, float screenHeight) const;

protected:
    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _constantScaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
};

} // namespace Engine
