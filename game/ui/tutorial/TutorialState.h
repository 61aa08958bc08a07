#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace UI::Tutorial {

/// One hint of a tutorial overlay: a group that fades in (0.25 s) and out (0.3 s) and plays its
/// own animation. It starts invisible; disabling it stops its fade.
class TutorialState : public Engine::Component {
public:
    /// Fades the group in.
    void Show();
    /// Fades the group out, then runs `onComplete` when given.
    void Hide(std::function<void()> onComplete = {});
    virtual void Play() = 0;

    [[nodiscard]] Engine::CanvasGroup* Group();
    [[nodiscard]] float ShowTime() const { return _showTime; }
    [[nodiscard]] float HideTime() const { return _hideTime; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _tween;
    float _showTime = 0.25f;
    float _hideTime = 0.3f;
};

} // namespace UI::Tutorial
