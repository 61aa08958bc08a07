/*
 * Drives a hint's visibility through the alpha of one canvas group, with a single tween slot
 * shared by both fades. Starting either fade kills the other, so they never pull the alpha in
 * opposite directions.
 */
#include "game/ui/tutorial/TutorialState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace UI::Tutorial {

Engine::CanvasGroup* TutorialState::Group() {
    // Found or added on first use, so Show and Hide do not depend on Awake having run before them.
    if (_canvasGroup.Get() == nullptr) {
        auto* group = GetGameObject()->GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) {
            group = GetGameObject()->AddComponent<Engine::CanvasGroup>();
            group->SetAlpha(0.0f);
        }
        _canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    }
    return _canvasGroup.Get();
}

void TutorialState::Awake() {
    Group()->SetAlpha(0.0f);
}

void TutorialState::Show() {
    _tween.Kill();
    _tween = Engine::Tweens::Fade(Group(), 1.0f, _showTime);
}

void TutorialState::Hide(std::function<void()> onComplete) {
    _tween.Kill();
    auto fade = Engine::Tweens::Fade(Group(), 0.0f, _hideTime);
    if (onComplete) {
        fade.OnComplete(std::move(onComplete));
    }
    _tween = fade;
}

void TutorialState::OnDisable() {
    _tween.Kill();
}

} // namespace UI::Tutorial
