#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenOf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Bars {

/// One horizontal stat bar: its length follows the stat's maximum against the range of the two
/// fighters, its fill the share of the maximum left, its text the value in short form. A trailing
/// strip keeps the length the fill had before a change for 0.25 s, then follows it over 0.5 s.
///
/// Lengths never become NaN: a range without width counts the maximum as filling it, and a bar
/// whose value and maximum are both 0 has an empty fill.
class StatBar : public Engine::Component {
public:
    static constexpr float MinusDelaySeconds = 0.25f;
    static constexpr float MinusDurationSeconds = 0.5f;

    void Init(float statValue, float maxValue) { UpdateStats(statValue, maxValue); }
    void UpdateStats(float statValue, float maxValue);
    void SetMinMaxStatValue(float min, float max);

    /// What the template's author sets.
    void SetViews(Engine::Text* text, Engine::Image* statIcon, Engine::RectTransform* background,
                  Engine::RectTransform* fill, Engine::RectTransform* minusFill);
    void SetSizes(float minSize, float maxSize) {
        _minSize = minSize;
        _maxSize = maxSize;
    }

    [[nodiscard]] float MinSizeWithText() const { return _minSizeWithText; }
    [[nodiscard]] Engine::RectTransform* Background() const { return _background.Get(); }
    [[nodiscard]] Engine::RectTransform* Fill() const { return _fill.Get(); }
    [[nodiscard]] Engine::RectTransform* MinusFill() const { return _minusFill.Get(); }
    [[nodiscard]] Engine::Text* ValueText() const { return _text.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _statIcon;
    Engine::Ref<Engine::RectTransform> _background;
    Engine::Ref<Engine::RectTransform> _fill;
    Engine::Ref<Engine::RectTransform> _minusFill;
    float _minSize = 80.0f;
    float _maxSize = 400.0f;
    float _minStatValue = 0.0f;
    float _maxStatValue = 0.0f;
    float _additionalSizeForLetter = 10.0f;
    float _minSizeWithText = 0.0f;
    Engine::TweenOf<Engine::Vector2> _minusScaleTween;
};

} // namespace UI::Bars
