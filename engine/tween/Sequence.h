#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

/// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween
/// (delay, loops, ease, callbacks and control as any tween). Build it right after creating it: once
/// it has moved, or once it sits inside another sequence, additions are refused with a warning.
/// A tween can join a sequence only before it first moves and only once. Whatever happens inside
/// happens in time order, even when one frame covers several steps. Destroying the target of the
/// sequence, or of any tween inside it, ends the whole sequence quietly.
class Sequence final : public BasicTween<Sequence> {
public:
    /// A handle to nothing; make sequences with Tweens::NewSequence().
    Sequence() = default;
    explicit Sequence(uint64_t id) : BasicTween(id) {}

    /// Places `tween` at the current end.
    Sequence& Append(const Tween& tween);
    /// Places `tween` at the start of the element added last (plays together with it).
    Sequence& Join(const Tween& tween);
    /// Places `tween` at `atSeconds`, leaving the rest where it is.
    Sequence& Insert(float atSeconds, const Tween& tween);
    /// Places `tween` at the start and moves everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Runs `callback` when the playhead reaches the current end.
    Sequence& AppendCallback(std::function<void()> callback);
    /// Runs `callback` when the playhead reaches `atSeconds`.
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    /// Runs `callback` at the start of the element added last.
    Sequence& JoinCallback(std::function<void()> callback);
};

} // namespace Engine
