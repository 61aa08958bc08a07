#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Animator;
struct AnimatorStateInfo;
} // namespace Engine

namespace Core::Entities {

/// Fades the hero's two hand layers out while it attacks or dies and back in afterwards. Entering
/// "Attack" or "Death" captures the hands' weights and fades them to 0; entering "Idle" from
/// "Attack" or "Revive" fades them back. A fade lasts the length of the state that was left times
/// the fraction set here, and replaces the fade before it (which does not finish).
class DisableHandLayers : public Engine::Component {
public:
    /// What the template sets: the animator and the two fractions of a state's length.
    void Init(Engine::Animator* animator, float disableHandsTime, float enableHandsTime);

    [[nodiscard]] float LeftHandWeight() const { return _leftHandWeight; }
    [[nodiscard]] float RightHandWeight() const { return _rightHandWeight; }
    [[nodiscard]] bool IsFading() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void OnStateEntered(const Engine::AnimatorStateInfo& state);
    void Fade(float from, float to, float seconds);

    Engine::Ref<Engine::Animator> _animator;
    float _disableHandsTime = 0.0f;
    float _enableHandsTime = 0.0f;
    Engine::Tween _tween;
    float _leftHandWeight = 1.0f;
    float _rightHandWeight = 1.0f;
    std::string _lastState;
    float _lastDuration = 0.0f;
    Engine::Subscription _entered;
};

} // namespace Core::Entities
