/*
 * Plays a ticket popup in two sequences started together: one pops it in, the other waits and
 * carries it to the end point. The caller's callback hangs on the second, so it marks arrival and
 * not the end of the pop-up.
 */
#include "game/ui/menu/RewardTicketAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Menu {

void RewardTicketAnimation::Init() {
    GetGameObject()->SetActive(false);
}

void RewardTicketAnimation::PlayAnimation(std::function<void()> onComplete) {
    Engine::RectTransform* root = _root.Get();
    Engine::RectTransform* endPoint = _endPoint.Get();
    // Both the root and the end point are required; if either is missing, the callback runs
    // immediately without showing anything.
    if (root == nullptr || endPoint == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Zero scale goes in before activation, so the first visible frame is not full size.
    root->SetLocalScale({0, 0, 0});
    GetGameObject()->SetActive(true);
    _showSequence.Kill();
    _sequence.Kill();

    _showSequence = Engine::Tweens::NewSequence();
    _showSequence.Append(Engine::Tweens::Scale(root, 1.0f, _showScaleTime));
    for (Engine::Image* image : {_background.Get(), _underline.Get()}) {
        if (image != nullptr) {
            _showSequence.Join(Engine::Tweens::Fade(image, 1.0f, _showFadeTime));
        }
    }
    _showSequence.SetEase(_showScaleTween);
    _showSequence.SetTarget(GetGameObject());

    _sequence = Engine::Tweens::NewSequence();
    // Timed from the start of play: the pop-up ends at 0.5 s, the flight starts at 1 s and the
    // callback comes at 1.5 s.
    _sequence.AppendInterval(_delay);
    // The end point's position is read when play starts, so moving it during the delay does not
    // redirect the flight.
    _sequence.Append(Engine::Tweens::Move(root, endPoint->Position(), _hideMoveTime));
    for (Engine::Image* image : {_background.Get(), _underline.Get()}) {
        if (image != nullptr) {
            _sequence.Join(Engine::Tweens::Fade(image, 0.0f, _hideFadeTime));
        }
    }
    // Optional: without the ticket image the popup still flies. The image is resized but not
    // faded, so it stays visible after its frame has gone at 1.25 s.
    if (Engine::Image* ticket = _ticket.Get()) {
        _sequence.Join(
            Engine::Tweens::SizeDelta(ticket->GetRectTransform(), endPoint->SizeDelta(), _hideMoveTime));
    }
    _sequence.SetEase(_hideMoveTween);
    _sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    _sequence.SetTarget(GetGameObject());
}

} // namespace UI::Menu
