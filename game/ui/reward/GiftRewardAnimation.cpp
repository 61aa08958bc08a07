/*
 * Hides the gift icon, its effects, the texts and the wallet as soon as the views are set, and
 * later runs one sequence that moves and shrinks the icon and texts. The views are held as Refs
 * and looked up again at each use, so a missing one drops only its own tween. Starting the
 * sequence kills the previous one, so two runs never drive the same views together.
 */
#include "game/ui/reward/GiftRewardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Reward {

void GiftRewardAnimation::SetViews(Engine::RectTransform* iconRoot, Engine::RectTransform* iconPosition,
                                   Engine::CanvasGroup* iconEffects,
                                   std::vector<Engine::CanvasGroup*> textGroups,
                                   Engine::RectTransform* textPosition, Engine::CanvasGroup* walletView) {
    _iconRoot = iconRoot;
    _iconPosition = iconPosition;
    _iconEffects = iconEffects;
    // A second call replaces the text groups instead of adding to them.
    _textGroups.clear();
    for (Engine::CanvasGroup* group : textGroups) {
        _textGroups.emplace_back(group);
    }
    _textPosition = textPosition;
    _walletView = walletView;
    HideAll();
}

void GiftRewardAnimation::HideAll() {
    if (Engine::RectTransform* icon = _iconRoot.Get()) {
        icon->SetLocalScale({0, 0, 0});
    }
    for (const auto& group : _textGroups) {
        if (Engine::CanvasGroup* text = group.Get()) {
            text->SetAlpha(0.0f);
        }
    }
    // The effects are hidden twice over, by alpha and by scale. The hide animation below tweens
    // only their alpha, so their scale stays 0.
    if (Engine::CanvasGroup* effects = _iconEffects.Get()) {
        effects->SetAlpha(0.0f);
        effects->GetTransform()->SetLocalScale({0, 0, 0});
    }
    if (Engine::CanvasGroup* wallet = _walletView.Get()) {
        wallet->SetAlpha(0.0f);
    }
}

void GiftRewardAnimation::PlayHideGiftAnimation(std::function<void()> onComplete) {
    constexpr float time = 0.35f;
    _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    // The empty interval gives the joins below a common start at time zero, whichever of the
    // optional views exist; the tweens therefore run side by side, not one after another.
    _sequence.AppendInterval(0.0f);
    Engine::RectTransform* icon = _iconRoot.Get();
    if (icon != nullptr && _iconPosition.Get() != nullptr) {
        _sequence.Join(Engine::Tweens::Move(icon, _iconPosition->Position(), time));
    }
    if (icon != nullptr) {
        _sequence.Join(Engine::Tweens::To(icon, &Engine::RectTransform::SizeDelta,
                                          &Engine::RectTransform::SetSizeDelta, Engine::Vector2{293, 293},
                                          time));
    }
    if (Engine::CanvasGroup* effects = _iconEffects.Get()) {
        _sequence.Join(Engine::Tweens::Fade(effects, 0.0f, time));
    }
    for (const auto& group : _textGroups) {
        Engine::CanvasGroup* text = group.Get();
        if (text == nullptr) {
            continue;
        }
        // There is one target for the whole list, so with several groups they would end up on the
        // same spot.
        if (_textPosition.Get() != nullptr) {
            _sequence.Join(Engine::Tweens::Move(text->GetTransform(), _textPosition->Position(), time));
        }
        _sequence.Join(Engine::Tweens::Scale(text->GetTransform(), 0.8f, time));
    }
    // The callback holds its own Ref to the effects, not `this`, and looks it up when it runs, by
    // which time the object may be gone.
    Engine::Ref<Engine::CanvasGroup> effects = _iconEffects;
    _sequence.OnComplete([effects, onComplete = std::move(onComplete)] {
        if (Engine::CanvasGroup* group = effects.Get()) {
            group->GetGameObject()->SetActive(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    _sequence.SetTarget(GetGameObject());
}

} // namespace UI::Reward
