#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/ui/tutorial/TutorialState.h"

namespace UI::Tutorial {

/// A hint that shows in the middle of the screen and, after a pause (2 s), flies to its corner
/// in 1 s while shrinking; its tick pops in when the task is done (its first clip).
class TutorialFlyingHintState : public TutorialState {
public:
    /// Starts from the middle again and flies after the pause.
    void Play() override;
    /// Pops the tick in (from nothing, every time).
    void PlayDoneClip();

    [[nodiscard]] Engine::Transform* Root() const { return _root.Get(); }
    [[nodiscard]] Engine::Transform* Tick() const { return _animation.Get(); }
    [[nodiscard]] float EndPointScale() const { return _endPointScale; }

    // Authoring.
    void SetViews(Engine::Transform* root, Engine::Transform* endPoint, Engine::Transform* tick,
                  float endPointScale);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Transform> _endPoint;
    Engine::Ref<Engine::Transform> _animation;
    float _delay = 2.0f;
    float _moveToEndPoint = 1.0f;
    float _endPointScale = 0.75f;
    Engine::Vector2 _startPosition; // anchored, in the middle of the screen
    Engine::Sequence _sequence;
    Engine::Tween _clip;
};

} // namespace UI::Tutorial
