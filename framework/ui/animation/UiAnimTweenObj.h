#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/LoopType.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/animation/TweenAnimType.h"

namespace Orvelle::Core::Ui {

/// One tween description of a UiTweener: what to tween on which element, from where to where, how
/// long and how it repeats. Scene builders set it up with the chainable setters.
class UiAnimTweenObj {
public:
    [[nodiscard]] Ui::TweenAnimType TweenAnimType() const { return m_tweenAnimType; }
    /// The element; its graphic and canvas group are the targets of the Color and CanvasGroup kinds.
    [[nodiscard]] Engine::RectTransform* Rect() const { return m_rect.Get(); }
    /// Euler angles in degrees (Rotate), local scale (Scale), anchored x, y (MoveToAnchoredPosition).
    [[nodiscard]] Engine::Vector3 StartValue() const { return m_startValue; }
    [[nodiscard]] Engine::Vector3 EndValue() const { return m_endValue; }
    [[nodiscard]] Engine::Color StartColor() const { return m_startColor; }
    [[nodiscard]] Engine::Color EndColor() const { return m_endColor; }
    [[nodiscard]] float StartAlpha() const { return m_startAlpha; }
    [[nodiscard]] float EndAlpha() const { return m_endAlpha; }
    /// Lets a CanvasGroup tween switch the group's input off during a fade and back on at its end.
    [[nodiscard]] bool ChangeInteractable() const { return m_changeInteractable; }
    /// Seconds of one pass.
    [[nodiscard]] float Time() const { return m_time; }
    /// Loops without end.
    [[nodiscard]] bool NeedLoop() const { return m_needLoop; }
    [[nodiscard]] Engine::LoopType LoopTweenType() const { return m_loopType; }
    /// The ease, read over normalised time.
    [[nodiscard]] const Engine::AnimationCurve& AnimCurveType() const { return m_animCurveType; }

    UiAnimTweenObj& SetTweenAnimType(Ui::TweenAnimType type) {
        m_tweenAnimType = type;
        return *this;
    }
    UiAnimTweenObj& SetRect(Engine::RectTransform* rect) {
        m_rect = rect;
        return *this;
    }
    UiAnimTweenObj& SetValues(Engine::Vector3 start, Engine::Vector3 end) {
        m_startValue = start;
        m_endValue = end;
        return *this;
    }
    UiAnimTweenObj& SetColors(Engine::Color start, Engine::Color end) {
        m_startColor = start;
        m_endColor = end;
        return *this;
    }
    UiAnimTweenObj& SetAlphas(float start, float end, bool changeInteractable = false) {
        m_startAlpha = start;
        m_endAlpha = end;
        m_changeInteractable = changeInteractable;
        return *this;
    }
    UiAnimTweenObj& SetTime(float seconds) {
        m_time = seconds;
        return *this;
    }
    UiAnimTweenObj& SetLoop(bool needLoop, Engine::LoopType type = Engine::LoopType::Restart) {
        m_needLoop = needLoop;
        m_loopType = type;
        return *this;
    }
    UiAnimTweenObj& SetAnimCurveType(Engine::AnimationCurve curve) {
        m_animCurveType = std::move(curve);
        return *this;
    }

private:
    Ui::TweenAnimType m_tweenAnimType = Ui::TweenAnimType::Rotate;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Vector3 m_startValue;
    Engine::Vector3 m_endValue;
    Engine::Color m_startColor = Engine::Color::White();
    Engine::Color m_endColor = Engine::Color::White();
    float m_startAlpha = 0.0f;
    float m_endAlpha = 1.0f;
    bool m_changeInteractable = false;
    float m_time = 0.0f;
    bool m_needLoop = false;
    Engine::LoopType m_loopType = Engine::LoopType::Restart;
    Engine::AnimationCurve m_animCurveType = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Orvelle::Core::Ui
