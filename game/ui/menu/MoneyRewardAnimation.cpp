/*
 * Plays a prize popup with two independent sequences started together: one scales and fades it in,
 * the other waits, shrinks it and deactivates the object. Init sets the amount and must come
 * before PlayAnimation, which only animates.
 */
#include "game/ui/menu/MoneyRewardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

#include <string>

namespace UI::Menu {

void MoneyRewardAnimation::Init(int val) {
    if (Engine::Text* text = _text.Get()) {
        text->SetText(std::to_string(val));
    }
    GetGameObject()->SetActive(false);
}

void MoneyRewardAnimation::PlayAnimation(std::function<void()> onComplete) {
    Engine::RectTransform* root = _root.Get();
    // Without a root nothing can be animated, so the callback runs at once and a caller waiting on
    // it still continues.
    if (root == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Scaled to zero before activation, so the popup does not flash at full size.
    root->SetLocalScale({0, 0, 0});
    GetGameObject()->SetActive(true);
    // A replay drops both running sequences, since they would otherwise scale the same root
    // against the new ones.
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
    _showSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    _showSequence.SetTarget(GetGameObject());

    _sequence = Engine::Tweens::NewSequence();
    // The delay counts from the start of play, not from the end of the pop-up: full size at 0.5 s,
    // shrinking from 1 s, gone at 1.5 s. A delay below _showScaleTime would make both sequences
    // scale the root together.
    _sequence.AppendInterval(_delay);
    _sequence.Append(Engine::Tweens::Scale(root, 0.0f, _showScaleTime));
    for (Engine::Image* image : {_background.Get(), _underline.Get()}) {
        if (image != nullptr) {
            _sequence.Join(Engine::Tweens::Fade(image, 0.0f, _showFadeTime));
        }
    }
    _sequence.SetEase(_hideTween);
    // A weak reference, checked on completion, in case the object has been destroyed by then.
    Engine::Ref<Engine::GameObject> self(GetGameObject());
    _sequence.OnComplete([self] {
        if (Engine::GameObject* object = self.Get()) {
            object->SetActive(false);
        }
    });
    _sequence.SetTarget(GetGameObject());
}

} // namespace UI::Menu
