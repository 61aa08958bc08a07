#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/detail/TweenControl.h"

#include <compare>
#include <cstdint>
#include <functional>

namespace Engine {

class Object;

/// What every tween handle offers: settings (chainable), control and queries. A handle is a value:
/// copy it freely. It names one tween for ever; once that tween is killed, completes or loses its
/// target, the handle is dead: its operations do nothing and its queries read false or 0. Ids are
/// never reused.
///
/// A tween plays from its creation: after its delay it reads its start value (unless one was given)
/// and moves to its end over its duration through its ease, `Loops()` times. A tween placed in a
/// sequence is driven by the sequence: control it through the sequence (its own control calls and
/// timing settings are ignored there).
template <class Self>
class BasicTween {
public:
    [[nodiscard]] uint64_t Id() const { return _id; }

    /// Not killed: completing kills unless auto-kill is off; a destroyed target is noticed (and the
    /// tween killed) at the next tween pass.
    [[nodiscard]] bool IsActive() const { return detail::TweenControl::IsActive(_id); }
    /// Alive and moving (waiting out its delay counts); inside a sequence, the sequence's state.
    [[nodiscard]] bool IsPlaying() const { return detail::TweenControl::IsPlaying(_id); }
    /// Reached its end (only visible while it is kept alive: auto-kill off, or after Goto).
    [[nodiscard]] bool IsComplete() const { return detail::TweenControl::IsComplete(_id); }
    /// Seconds of one pass, or of every pass (an endless tween reads infinity), without the delay.
    [[nodiscard]] float Duration(bool includeLoops = true) const {
        return detail::TweenControl::Duration(_id, includeLoops);
    }
    /// Seconds played after the delay: in the current pass, or in total.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const {
        return detail::TweenControl::Elapsed(_id, includeLoops);
    }
    [[nodiscard]] int CompletedLoops() const { return detail::TweenControl::CompletedLoops(_id); }
    /// The number of passes; -1 for endless.
    [[nodiscard]] int Loops() const { return detail::TweenControl::Loops(_id); }
    [[nodiscard]] float Delay() const { return detail::TweenControl::Delay(_id); }
    /// The object the tween is bound to, or nullptr (none, or destroyed).
    [[nodiscard]] Object* Target() const { return detail::TweenControl::Target(_id); }

    /// Seconds to wait before the first pass.
    Self& SetDelay(float seconds) {
        detail::TweenControl::SetDelay(_id, seconds);
        return Me();
    }
    /// Tweens ease out (OutQuad) and sequences run linearly unless told otherwise; a sequence's ease
    /// bends the time of everything inside it.
    Self& SetEase(Ease ease) {
        detail::TweenControl::SetEase(_id, ease, Eases::DefaultOvershoot, 0.0f);
        return Me();
    }
    /// Back overshoot or Elastic amplitude and period (see Eases::Evaluate).
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        detail::TweenControl::SetEase(_id, ease, overshootOrAmplitude, period);
        return Me();
    }
    /// Eases by a curve read over normalised time: its value at t (0..1) is the progress.
    Self& SetEase(const AnimationCurve& curve) {
        detail::TweenControl::SetEase(_id, curve);
        return Me();
    }
    /// `loops` passes (-1: endless, 0 counts as 1), repeating as `type` says.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::TweenControl::SetLoops(_id, loops, type);
        return Me();
    }
    /// Reads the end as a change from the start value. Set before the tween first moves.
    Self& SetRelative(bool relative = true) {
        detail::TweenControl::SetRelative(_id, relative);
        return Me();
    }
    /// Plays backwards from the given end to the current value: the end is shown at once (when
    /// `relative`, the end is read as a change from the current value). Set before it first moves.
    Self& From(bool relative = false) {
        detail::TweenControl::From(_id, relative);
        return Me();
    }
    /// Runs on the game clock (default) or on real time, which ignores the time scale.
    Self& SetClock(TimeKind clock) {
        detail::TweenControl::SetClock(_id, clock);
        return Me();
    }
    /// When on (default) a tween is killed as it completes; when off it stays, complete, until killed.
    Self& SetAutoKill(bool autoKill) {
        detail::TweenControl::SetAutoKill(_id, autoKill);
        return Me();
    }
    /// Binds the tween to `target`: kill-by-target finds it, and destroying the target ends it
    /// quietly. Shortcuts bind to the object they animate.
    Self& SetTarget(const Object* target) {
        detail::TweenControl::SetTarget(_id, target);
        return Me();
    }

    // Callbacks add to a list; each list runs in the order added. An exception in one is logged and
    // the rest go on.
    /// When the first pass begins (after the delay), and again after a rewind.
    Self& OnStart(std::function<void()> callback) { return Add(Kind::Start, std::move(callback)); }
    /// After every move of the values while playing.
    Self& OnUpdate(std::function<void()> callback) { return Add(Kind::Update, std::move(callback)); }
    /// At the end of each pass.
    Self& OnStepComplete(std::function<void()> callback) {
        return Add(Kind::StepComplete, std::move(callback));
    }
    /// Once, when the last pass ends (or Complete is called).
    Self& OnComplete(std::function<void()> callback) { return Add(Kind::Complete, std::move(callback)); }
    /// When the tween is killed, also by completing; not when its target was destroyed.
    Self& OnKill(std::function<void()> callback) { return Add(Kind::Kill, std::move(callback)); }

    void Play() { detail::TweenControl::Play(_id); }
    void Pause() { detail::TweenControl::Pause(_id); }
    void TogglePause() { detail::TweenControl::TogglePause(_id); }
    /// Rewinds and plays again, delay included.
    void Restart() { detail::TweenControl::Restart(_id); }
    /// Back to the start values and before the delay, paused; no callbacks run.
    void Rewind() { detail::TweenControl::Rewind(_id); }
    /// Jumps to the end, running what the jump passes (sequence callbacks, OnComplete); an endless
    /// tween ends with its current pass. Kills it when auto-kill is on.
    void Complete() { detail::TweenControl::Complete(_id); }
    /// Ends the tween, completing it first when asked; OnKill runs.
    void Kill(bool complete = false) { detail::TweenControl::Kill(_id, complete); }
    /// Shows the tween at `seconds` after its delay, without callbacks, and pauses it (or plays on).
    void Goto(float seconds, bool andPlay = false) { detail::TweenControl::Goto(_id, seconds, andPlay); }

protected:
    BasicTween() = default;
    explicit BasicTween(uint64_t id) : _id(id) {}

    uint64_t _id = 0;

private:
    using Kind = detail::TweenControl::CallbackKind;
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Add(Kind kind, std::function<void()> callback) {
        detail::TweenControl::AddCallback(_id, kind, std::move(callback));
        return Me();
    }
};

/// A handle to any tween or sequence. Typed handles and sequences convert to it.
class Tween final : public BasicTween<Tween> {
public:
    /// A handle to nothing.
    Tween() = default;
    template <class Other>
    Tween(const BasicTween<Other>& other) : BasicTween(other.Id()) {}

    /// Wraps an id that a tween factory returned.
    [[nodiscard]] static Tween FromId(uint64_t id) {
        Tween tween;
        tween._id = id;
        return tween;
    }

    friend bool operator==(const Tween& a, const Tween& b) { return a._id == b._id; }
    friend std::strong_ordering operator<=>(const Tween& a, const Tween& b) { return a._id <=> b._id; }
};

} // namespace Engine

template <>
struct std::hash<Engine::Tween> {
    size_t operator()(const Engine::Tween& tween) const noexcept { return std::hash<uint64_t>{}(tween.Id()); }
};
