/*
 * Turns elapsed time into playhead moves over a tween's loops. Step waits out the delay and
 * SeekInParent subtracts it, while CompleteNow and Rewind pick an end of the timeline; all of them
 * move through MoveTo, which walks pass by pass, sets values through Apply and fires callbacks.
 * The walk checks the root's killed, lost and moveSerial state between its steps, so a kill, a
 * dead target or a newer move started by a callback ends it early.
 */
#include "engine/tween/detail/TweenNode.h"

#include "engine/core/Guarded.h"
#include "engine/tween/detail/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

namespace {
// Shorter loops than this are instant: an endless loop of nothing would never finish a frame.
constexpr double MinLoopDuration = 1e-6;
} // namespace

float EaseSetting::Evaluate(float t) const {
    // A curve wins over the named ease, whose overshoot and period are then ignored.
    if (curve) {
        return curve->Evaluate(t);
    }
    return Eases::Evaluate(ease, t, overshootOrAmplitude, period);
}

TweenNode::TweenNode(uint64_t id, double duration) : id(id), duration(std::max(duration, 0.0)) {}

TweenNode::~TweenNode() = default;

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent != nullptr) {
        node = node->parent;
    }
    return *node;
}

double TweenNode::TotalDuration() const {
    if (duration < MinLoopDuration) {
        return 0.0;
    }
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return duration * loops;
}

int TweenNode::CompletedLoops() const {
    if (duration < MinLoopDuration) {
        return complete ? 1 : 0;
    }
    // The epsilon is added in loops, not seconds, so a quotient that rounds just short still
    // counts: 2.9999999 gives 3.
    double done = std::floor(position / duration + TweenTimeEpsilon);
    if (loops >= 0) {
        done = std::min(done, static_cast<double>(loops));
    }
    return static_cast<int>(std::min(done, static_cast<double>(std::numeric_limits<int>::max())));
}

bool TweenNode::TargetsAlive() const {
    return OwnTargetAlive();
}

int TweenNode::LoopAt(double at) const {
    if (duration < MinLoopDuration) {
        return 0;
    }
    double total = TotalDuration();
    // The very end belongs to the last pass: with 3 loops of 2 s, 6 gives loop 2, not 3. An inner
    // boundary belongs to the later pass, so 4 also gives loop 2.
    if (at >= total) {
        return loops - 1;
    }
    double k = std::floor(at / duration);
    // Capped one below the int maximum so that CompleteNow can add 1 without overflow.
    return static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
}

double TweenNode::Snap(double at) const {
    at = std::max(at, 0.0);
    double total = TotalDuration();
    if (at > total - TweenTimeEpsilon) {
        return total;
    }
    if (duration >= MinLoopDuration) {
        // Pulls times near a loop boundary onto it: with a duration of 0.5, 0.999995 becomes 1.0.
        double k = std::round(at / duration);
        if (std::fabs(at - k * duration) < TweenTimeEpsilon) {
            at = k * duration;
        }
    }
    return at;
}

float TweenNode::EasedProgress(double loopTime) const {
    float t = duration > 0.0 ? static_cast<float>(loopTime / duration) : 1.0f;
    return ease.Evaluate(t);
}

void TweenNode::ApplyLoop(double loopTime, int loop, TweenMove move) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        // On odd passes time runs backwards: 0.5 s into a 2 s pass shows the value at 1.5 s.
        loopTime = duration - loopTime;
    }
    Apply(loopTime, loop, move);
}

void TweenNode::Invoke(const TweenCallback& callback, TweenNode& root) {
    if (!callback || root.lost) {
        return;
    }
    Engine::Guarded(callback, "a tween callback");
}

void TweenNode::Fire(CallbackList& callbacks) {
    TweenNode& root = Root();
    // The count is taken up front, so callbacks added while the list runs wait for the next Fire.
    for (size_t i = 0, n = callbacks.size(); i < n && !root.lost; ++i) {
        Invoke(callbacks[i], root);
    }
}

void TweenNode::Step(double seconds) {
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay - TweenTimeEpsilon) {
            return;
        }
        // Time left over from the delay is played at once: with a delay of 1, 0.9 elapsed and a
        // step of 0.25, the playhead moves 0.15.
        seconds = std::max(delayElapsed - delay, 0.0);
        delayElapsed = delay;
    }
    MoveTo(position + seconds, TweenMove::Play);
}

void TweenNode::MoveTo(double to, TweenMove move) {
    TweenNode& root = Root();
    // Only a root's own move counts, so a sequence moving its children does not interrupt itself.
    if (parent == nullptr) {
        ++moveSerial;
    }
    const unsigned serial = root.moveSerial;
    auto stopped = [&] { return root.killed || root.lost || root.moveSerial != serial; };

    if (!startedUp) {
        startedUp = true;
        Startup();
        if (stopped()) {
            return;
        }
    }
    // A jump leaves `started` unset, so OnStart still fires on the first Play move after it.
    if (move == TweenMove::Play && !started) {
        started = true;
        Fire(onStart);
        if (stopped()) {
            return;
        }
    }

    const double total = TotalDuration();
    to = Snap(to);
    const double from = position;
    if (total <= 0.0) {
        position = 0.0;
        ApplyLoop(0.0, 0, move);
    } else if (to >= from) {
        int loop = LoopAt(from);
        const int last = LoopAt(to);
        // A jump skips the passes in between; playing finishes each one, with its callbacks.
        if (move == TweenMove::Jump) {
            loop = last;
        }
        // Going from 0.5 to 2.3 with a duration of 1 ends passes 0 and 1, setting position to 1
        // and then 2, and leaves 0.3 of pass 2 to the code below.
        for (; loop < last; ++loop) {
            ApplyLoop(duration, loop, move);
            if (stopped()) {
                return;
            }
            position = (loop + 1) * duration;
            if (move == TweenMove::Play) {
                Fire(onStepComplete);
                if (stopped()) {
                    return;
                }
            }
        }
        position = to;
        ApplyLoop(to - last * duration, last, move);
    } else {
        int loop = LoopAt(from);
        const int first = LoopAt(to);
        if (move == TweenMove::Jump) {
            loop = first;
        }
        // Backwards, each pass left behind is put at its start, and no step callbacks fire.
        for (; loop > first; --loop) {
            ApplyLoop(0.0, loop, move);
            if (stopped()) {
                return;
            }
            position = loop * duration;
        }
        position = to;
        ApplyLoop(to - first * duration, first, move);
    }
    if (stopped()) {
        return;
    }
    if (move == TweenMove::Play) {
        Fire(onUpdate);
        if (stopped()) {
            return;
        }
    }
    const bool atEnd = position >= total;
    // The final pass reports its step here, because the loop above stops before it. The flag keeps
    // further moves at the end from firing again, until a move away from the end clears it.
    if (atEnd && !complete) {
        complete = true;
        if (move == TweenMove::Play) {
            Fire(onStepComplete);
            if (!root.lost) {
                Fire(onComplete);
            }
        }
    } else if (!atEnd) {
        complete = false;
    }
}

void TweenNode::SeekInParent(double local, TweenMove move) {
    double at = local - delay;
    // Before its delay is over, an unmoved tween stays untouched, so its start values are read
    // only when its turn comes.
    if (at < -TweenTimeEpsilon && !startedUp) {
        return;
    }
    MoveTo(std::max(at, 0.0), move);
}

void TweenNode::CompleteNow() {
    if (complete || killed || completing) {
        return;
    }
    completing = true;
    delayElapsed = delay;
    if (loops < 0 && TotalDuration() > 0.0) {
        // An endless tween completes at the end of the pass it is in.
        loops = LoopAt(position) + 1;
    }
    MoveTo(TotalDuration(), TweenMove::Play);
    TweenNode& root = Root();
    // If a callback's own move cut this one short, the tween is still marked complete and its end
    // callbacks run.
    if (!complete && !root.killed && !root.lost) {
        complete = true;
        Fire(onStepComplete);
        Fire(onComplete);
    }
    completing = false;
}

void TweenNode::Rewind() {
    playing = false;
    delayElapsed = 0.0;
    if (startedUp) {
        MoveTo(0.0, TweenMove::Jump);
    }
    // Cleared by hand because MoveTo marks an instant tween complete even at 0, and does not run
    // at all before the first move.
    position = 0.0;
    complete = false;
    ResetForRewind();
}

} // namespace Engine::detail
