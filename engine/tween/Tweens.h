#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOf.h"
#include "engine/tween/detail/PunchTween.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Making tweens, and acting on them by target. Every tween starts playing as it is made.
/// Shortcuts for particular objects (TransformTweens.h) are built on To.
namespace Engine::Tweens {

/// Tweens the value that `getter` reads and `setter` writes to `end` over `duration` seconds,
/// bound to nothing: the getter and setter must stay valid while it runs.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
TweenOf<T> To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    return Engine::detail::MakeValueTween<T>(nullptr, std::move(getter), std::move(setter), end, duration);
}

/// The same, bound to `target`: the getter and setter are called only while it is alive, and its
/// destruction ends the tween quietly.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
TweenOf<T> To(const Object* target, Getter getter, Setter setter, std::type_identity_t<T> end,
              float duration) {
    return Engine::detail::MakeValueTween<T>(target, std::move(getter), std::move(setter), end, duration);
}

/// The same through a property of `target` given as its getter and setter members.
template <class TObject, class T>
TweenOf<T> To(TObject* target, T (TObject::*getter)() const, void (TObject::*setter)(T),
              std::type_identity_t<T> end, float duration) {
    return Engine::detail::MakeValueTween<T>(
        target, [target, getter] { return (target->*getter)(); },
        [target, setter](T value) { (target->*setter)(value); }, end, duration);
}

/// Pushes the value of `target` that `getter` reads by `punch` and lets it spring back to where it
/// was: `vibrato` swings, those back past the start scaled by `elasticity` (0..1). Linear unless
/// eased otherwise. T is float, Vector2, Vector3 or Color.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween Punch(const Object* target, Getter getter, Setter setter, std::type_identity_t<T> punch, float duration,
            int vibrato = 10, float elasticity = 1.0f) {
    auto node = std::make_unique<Engine::detail::PunchTween<T>>(Engine::detail::TweenControl::NextId(),
                                                                std::move(getter), std::move(setter), punch,
                                                                duration, vibrato, elasticity);
    if (target != nullptr) {
        node->bound = true;
        node->target = target->Handle();
    }
    return Tween::FromId(Engine::detail::TweenControl::Add(std::move(node)));
}

/// Tweens a number from `from` to `to`, handing each value to `onValue`.
TweenOf<float> Value(float from, float to, float duration, std::function<void(float)> onValue);

/// An empty sequence, playing; fill it before the next frame.
[[nodiscard]] Sequence NewSequence();

/// Calls `callback` once `seconds` have passed (game time unless told otherwise).
Sequence DelayedCall(float seconds, std::function<void()> callback);

/// Kills the tweens bound to `target` (completing each first when asked); returns how many.
int Kill(const Object* target, bool complete = false);
/// Completes the tweens bound to `target`; returns how many.
int Complete(const Object* target);
/// Rewinds the tweens bound to `target` to their start, paused; returns how many.
int Rewind(const Object* target);
/// Rewinds the tweens bound to `target` to their start and kills them; returns how many.
int RewindAndKill(const Object* target);
/// True when some tween bound to `target` is alive (and playing, when asked).
[[nodiscard]] bool IsTweening(const Object* target, bool onlyPlaying = false);
/// The live tweens bound to `target`, in creation order. Tweens inside sequences are not listed.
[[nodiscard]] std::vector<Tween> TweensOf(const Object* target);

} // namespace Engine::Tweens
