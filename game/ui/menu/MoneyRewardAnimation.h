#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>

namespace UI::Menu {

/// The popup of a leaderboard prize in the menu: it pops up (0.5 s, out-back) with the amount, and
/// after 1 s shrinks away and hides itself. `onComplete` runs when the pop-up has finished.
class MoneyRewardAnimation final : public Engine::Component {
public:
    /// Shows `val` and hides the popup.
    void Init(int val);
    void PlayAnimation(std::function<void()> onComplete);

    // Authoring.
    void SetViews(Engine::Text* text, Engine::Image* background, Engine::Image* underline,
                  Engine::RectTransform* root) {
        _text = text;
        _background = background;
        _underline = underline;
        _root = root;
    }

protected:
    void OnDestroy() override {
        _showSequence.Kill();
        _sequence.Kill();
    }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _underline;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ease _showScaleTween = Engine::Ease::OutBack;
    float _showScaleTime = 0.5f;
    float _showFadeTime = 0.25f;
    float _delay = 1.0f;
    Engine::Ease _hideTween = Engine::Ease::Linear;
    Engine::Sequence _showSequence;
    Engine::Sequence _sequence;
};

} // namespace UI::Menu
