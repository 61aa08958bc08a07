#pragma once

#include "engine/animation/AnimationCurve.h"

namespace Orvelle::Core::Effects::CollectEffect {

/// How one flight moves: its timing, how far its curve bows away from the straight line, its scale
/// and path over progress, and its spin. Ranges are drawn uniformly per flight, ends included.
class CollectConfig {
public:
    enum class PathDirection {
        Left = 0,
        Right = 1,
        LeftAndRight = 2,
        Up = 3,
        Down = 4,
        UpAndDown = 5,
        Forward = 6,
        Back = 7,
        ForwardAndBack = 8,
    };

    class MinMaxValue {
    public:
        MinMaxValue() = default;
        MinMaxValue(float minValue, float maxValue) : m_minValue(minValue), m_maxValue(maxValue) {}
        [[nodiscard]] float MinValue() const { return m_minValue; }
        [[nodiscard]] float MaxValue() const { return m_maxValue; }

    private:
        float m_minValue = 0.0f;
        float m_maxValue = 0.0f;
    };

    /// Flight duration, seconds.
    MinMaxValue m_delayTime{0.9f, 1.4f};
    /// Wait before the item shows, seconds.
    MinMaxValue m_delayStartTime{0.0f, 0.3f};
    /// Where along the line the curve's middle point sits (0 the source, 1 the target).
    MinMaxValue m_posPerp{0.25f, 0.75f};
    /// How far beside the line the middle point sits, as a factor of the line's length.
    MinMaxValue m_lenghtPerp{0.0f, 0.2f};
    /// The sideways direction of mesh items, on the main camera's axes.
    PathDirection m_pathDirection = PathDirection::LeftAndRight;
    /// Scale factor over progress.
    Engine::AnimationCurve m_scaleProgress = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float m_defaultScale = 1.0f;
    /// Path parameter over progress.
    Engine::AnimationCurve m_progressCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_needRotate = false;
    /// Spin angle, degrees.
    MinMaxValue m_rotate{0.0f, 1080.0f};

    [[nodiscard]] const MinMaxValue& DelayTime() const { return m_delayTime; }
    [[nodiscard]] const MinMaxValue& DelayStartTime() const { return m_delayStartTime; }
    [[nodiscard]] const MinMaxValue& PosPerp() const { return m_posPerp; }
    [[nodiscard]] const MinMaxValue& LenghtPerp() const { return m_lenghtPerp; }
    [[nodiscard]] PathDirection PathDir() const { return m_pathDirection; }
    [[nodiscard]] const Engine::AnimationCurve& ScaleProgress() const { return m_scaleProgress; }
    [[nodiscard]] float DefaultScale() const { return m_defaultScale; }
    [[nodiscard]] const Engine::AnimationCurve& ProgressCurve() const { return m_progressCurve; }
    [[nodiscard]] bool NeedRotate() const { return m_needRotate; }
    [[nodiscard]] const MinMaxValue& Rotate() const { return m_rotate; }
};

} // namespace Orvelle::Core::Effects::CollectEffect
