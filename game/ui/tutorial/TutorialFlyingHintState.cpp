/*
 * Runs two independent animations: a sequence that moves and shrinks the root, and a clip that
 * scales the tick. SetViews must come before Play, because it records the root's resting place
 * that each Play returns to.
 */
#include "game/ui/tutorial/TutorialFlyingHintState.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace UI::Tutorial {

void TutorialFlyingHintState::SetViews(Engine::Transform* root, Engine::Transform* endPoint,
                                       Engine::Transform* tick, float endPointScale) {
    _root = root;
    _endPoint = endPoint;
    _animation = tick;
    _endPointScale = endPointScale;
    // Recorded before any flight; read later, it could be the corner instead of the middle.
    if (auto* rect = Engine::RectTransform::Of(root)) {
        _startPosition = rect->AnchoredPosition();
    }
    if (tick != nullptr) {
        tick->SetLocalScale(Engine::Vector3::Zero());
    }
}

void TutorialFlyingHintState::Play() {
    _sequence.Kill();
    Engine::Transform* root = _root.Get();
    Engine::Transform* end = _endPoint.Get();
    if (root == nullptr || end == nullptr) {
        return;
    }
    if (auto* rect = Engine::RectTransform::Of(root)) {
        rect->SetAnchoredPosition(_startPosition);
    }
    root->SetLocalScale(Engine::Vector3::One());
    _sequence = Engine::Tweens::NewSequence();
    _sequence.AppendInterval(_delay);
    // The target's world position is read now, before the pause, so an end point moved meanwhile
    // is not followed.
    _sequence.Append(Engine::Tweens::Move(root, end->Position(), _moveToEndPoint));
    // Join runs the shrinking alongside the move instead of after it.
    _sequence.Join(Engine::Tweens::Scale(root, _endPointScale, _moveToEndPoint));
    _sequence.SetTarget(this);
}

void TutorialFlyingHintState::PlayDoneClip() {
    Engine::Transform* tick = _animation.Get();
    if (tick == nullptr) {
        return;
    }
    _clip.Kill();
    tick->SetLocalScale(Engine::Vector3::Zero());
    // OutBack swells slightly past full size before settling at 1.
    _clip = Engine::Tweens::Scale(tick, 1.0f, 0.35f).SetEase(Engine::Ease::OutBack);
}

void TutorialFlyingHintState::OnDestroy() {
    _sequence.Kill();
    _clip.Kill();
}

} // namespace UI::Tutorial
