/*
 * The animator's state-entered event drives the component: an entry on the base layer is judged
 * against the remembered previous state, may start a fade, and is then remembered itself. The
 * captured weights scale both directions, so fading in returns the hands to what they had when the
 * attack or death began.
 */
#include "game/gameplay/entities/player/DisableHandLayers.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/entities/player/PlayerAnimator.h"

namespace Core::Entities {

void DisableHandLayers::Init(Engine::Animator* animator, float disableHandsTime, float enableHandsTime) {
    _animator = animator;
    _disableHandsTime = disableHandsTime;
    _enableHandsTime = enableHandsTime;
    _entered = animator != nullptr
                   ? animator->StateEntered.Subscribe(
                         [this](const Engine::AnimatorStateInfo& state) { OnStateEntered(state); })
                   : Engine::Subscription();
}

void DisableHandLayers::OnStateEntered(const Engine::AnimatorStateInfo& state) {
    // Entries on other layers must not reach _lastState, or the Idle branch would misjudge what
    // came before.
    if (state.layer != 0) {
        return;
    }
    Engine::Animator* animator = _animator.Get();
    if (animator != nullptr) {
        if (state.IsName("Idle") && (_lastState == "Attack" || _lastState == "Revive")) {
            // _lastDuration still belongs to the state being left: after a 2 second attack, a
            // fraction of 0.25 gives a fade of 0.5 seconds.
            Fade(0.0f, 1.0f, _lastDuration * _enableHandsTime);
        } else if (state.IsName("Attack") || state.IsName("Death")) {
            _leftHandWeight = animator->GetLayerWeight(PlayerAnimator::LeftHandLayer);
            _rightHandWeight = animator->GetLayerWeight(PlayerAnimator::RightHandLayer);
            Fade(1.0f, 0.0f, _lastDuration * _disableHandsTime);
        }
    }
    // Stored last, because the branches above need the previous values.
    _lastState = std::string(state.shortName);
    _lastDuration = state.length;
}

void DisableHandLayers::Fade(float from, float to, float seconds) {
    // Two running fades would overwrite each other's weights.
    _tween.Kill();
    _tween = Engine::Tweens::Value(from, to, seconds, [this](float value) {
                 if (Engine::Animator* animator = _animator.Get()) {
                     // The tween runs over a share of the captured weight, so a hand captured at 0
                     // stays at 0.
                     animator->SetLayerWeight(PlayerAnimator::LeftHandLayer, value * _leftHandWeight);
                     animator->SetLayerWeight(PlayerAnimator::RightHandLayer, value * _rightHandWeight);
                 }
             }).SetTarget(this);
}

void DisableHandLayers::OnDestroy() {
    // Both the tween and the subscription call back into this object, so they end with it.
    _tween.Kill();
    _entered.Reset();
}

} // namespace Core::Entities
