#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Scheduler.h"
#include "engine/core/ObjectHandle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace Engine::detail {

/// Play moves run callbacks; Jump moves (goto, rewind) only set values.
enum class TweenMove { Play, Jump };

/// Positions closer than this to a boundary count as on it, so sums of frame times that round a hair
/// short still finish on the frame they should.
inline constexpr double TweenTimeEpsilon = 1e-5;

/// A named ease or a curve.
struct EaseSetting {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Eases::DefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;

    [[nodiscard]] bool IsLinear() const { return !curve && ease == Ease::Linear; }
    [[nodiscard]] float Evaluate(float t) const;
};

using TweenCallback = std::function<void()>;
// A deque, so a callback may add callbacks to its own list while the list runs.
using CallbackList = std::deque<TweenCallback>;

class SequenceNode;

/// The state behind one tween handle: a timeline of `loops` passes of `duration` seconds after a
/// delay, and the values it drives. Leaves set one value; sequences drive other nodes. Nodes are
/// owned by the tween manager (roots) or by their sequence, and are freed only between frame passes,
/// so a callback can kill the tween that runs it.
class TweenNode {
public:
    TweenNode(uint64_t id, double duration);
    virtual ~TweenNode();
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    const uint64_t id;
    ObjectHandle target;
    bool bound = false; ///< has a target whose destruction ends the tween
    SequenceNode* parent = nullptr;

    double duration;
    double delay = 0.0;
    int loops = 1; ///< -1 loops for ever
    LoopType loopType = LoopType::Restart;
    EaseSetting ease;
    TimeKind clock = TimeKind::Game;
    bool autoKill = true;
    bool relative = false;

    CallbackList onStart;
    CallbackList onUpdate;
    CallbackList onStepComplete;
    CallbackList onComplete;
    CallbackList onKill;

    bool playing = true;
    bool startedUp = false; ///< start values have been read
    bool started = false;   ///< OnStart has run since the last rewind
    bool complete = false;
    bool killed = false;
    bool completing = false; ///< inside CompleteNow (a callback asking to complete again is ignored)
    bool lost = false;       ///< a target died: the whole tween ends without callbacks
    double delayElapsed = 0.0;
    double position = 0.0;   ///< seconds into the loops, after the delay
    unsigned moveSerial = 0; ///< counts moves of a root, so a move interrupted by another one stops

    [[nodiscard]] TweenNode& Root();
    [[nodiscard]] bool IsNested() const { return parent != nullptr; }
    [[nodiscard]] virtual bool IsSequence() const { return false; }
    [[nodiscard]] double TotalDuration() const;
    /// Delay plus every loop: the room the tween takes inside a sequence.
    [[nodiscard]] double Span() const { return delay + TotalDuration(); }
    [[nodiscard]] int CompletedLoops() const;
    /// False once this tween's target, or the target of a tween inside it, is gone.
    [[nodiscard]] virtual bool TargetsAlive() const;
    /// Calls `visit` on every node inside this one (sequences).
    virtual void ForEachChild(const std::function<void(TweenNode&)>& /*visit*/) {}

    /// A root's frame step: waits out the delay, then plays on by `seconds`.
    void Step(double seconds);
    /// Moves the playhead to `to` seconds after the delay (clamped to the loops) and applies values.
    void MoveTo(double to, TweenMove move);
    /// Places a tween inside a sequence at `local` seconds after its insertion point.
    void SeekInParent(double local, TweenMove move);
    /// Jumps to the end (of the current loop for endless tweens) with callbacks, and completes.
    void CompleteNow();
    /// Back to before the delay, values at their start, paused.
    void Rewind();

    /// From(): the given end becomes the start (applied now) and the current value the end.
    virtual void SwapToFrom(bool /*relativeFrom*/) {}

    void Fire(CallbackList& callbacks);
    static void Invoke(const TweenCallback& callback, TweenNode& root);

protected:
    /// Reads start values; runs once, when the tween first moves.
    virtual void Startup() {}
    /// Sets values for `loopTime` seconds into loop `loop` (already mirrored for yoyo passes).
    virtual void Apply(double loopTime, int loop, TweenMove move) = 0;
    /// Clears what a rewind undoes beyond values (OnStart, sequence callbacks).
    virtual void ResetForRewind() { started = false; }

    [[nodiscard]] bool OwnTargetAlive() const { return !bound || target.IsAlive(); }
    void MarkLost() { Root().lost = true; }
    /// Progress (0..1, or beyond for overshooting eases) at `loopTime`.
    [[nodiscard]] float EasedProgress(double loopTime) const;

    friend class SequenceNode;

private:
    [[nodiscard]] int LoopAt(double at) const;
    [[nodiscard]] double Snap(double at) const;
    void ApplyLoop(double loopTime, int loop, TweenMove move);
};

} // namespace Engine::detail
