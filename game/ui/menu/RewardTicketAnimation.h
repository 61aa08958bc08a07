#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace UI::Menu {

/// The popup of a reward ticket: it pops up (0.5 s, out-back) and after 1 s flies to the end point
/// (0.5 s, out-quad), the ticket taking the end point's size while its frame fades out.
/// `onComplete` runs when the ticket has arrived.
class RewardTicketAnimation final : public Engine::Component {
public:
    /// Hides the popup.
    void Init();
    void PlayAnimation(std::function<void()> onComplete);

    // Authoring.
    void SetViews(Engine::Image* background, Engine::Image* underline, Engine::Image* ticket,
                  Engine::RectTransform* endPoint, Engine::RectTransform* root) {
        _background = background;
        _underline = underline;
        _ticket = ticket;
        _endPoint = endPoint;
        _root = root;
    }

protected:
    void OnDestroy() override {
        _showSequence.Kill();
        _sequence.Kill();
    }

private:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _underline;
    Engine::Ref<Engine::Image> _ticket;
    Engine::Ref<Engine::RectTransform> _endPoint;
    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ease _showScaleTween = Engine::Ease::OutBack;
    float _showScaleTime = 0.5f;
    float _showFadeTime = 0.25f;
    float _delay = 1.0f;
    Engine::Ease _hideMoveTween = Engine::Ease::OutQuad;
    float _hideMoveTime = 0.5f;
    float _hideFadeTime = 0.25f;
    Engine::Sequence _showSequence;
    Engine::Sequence _sequence;
};

} // namespace UI::Menu
