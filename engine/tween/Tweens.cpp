/*
 * Makes free-standing tweens and sequences, and acts on the tweens bound to a target. The acting
 * functions take a snapshot of ids from RootsOf and look each one up again before using it,
 * because callbacks run for one tween may kill the next. Their counts therefore cover the tweens
 * still alive when their turn came.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/detail/SequenceNode.h"
#include "engine/tween/detail/TweenNode.h"

namespace Engine::Tweens {

using Engine::detail::TweenControl;

// The node is bound to no target, so the by-target functions below do not find it; it is stopped
// through its handle or KillAll.
TweenOf<float> Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto node = std::make_unique<Engine::detail::ValueTween<float>>(
        TweenControl::NextId(), [from] { return from; },
        [onValue = std::move(onValue)](float value) {
            if (onValue) {
                onValue(value);
            }
        },
        to, duration);
    node->PresetStart(from);
    return TweenOf<float>(TweenControl::Add(std::move(node)));
}

Sequence NewSequence() {
    return Sequence(
        TweenControl::Add(std::make_unique<Engine::detail::SequenceNode>(TweenControl::NextId())));
}

Sequence DelayedCall(float seconds, std::function<void()> callback) {
    Sequence sequence = NewSequence();
    // The interval comes first because it lengthens the sequence: with 2 seconds the end moves
    // from 0 to 2, and the callback is appended there.
    sequence.AppendInterval(seconds).AppendCallback(std::move(callback));
    return sequence;
}

int Kill(const Object* target, bool complete) {
    int count = 0;
    for (uint64_t id : TweenControl::RootsOf(target)) {
        if (TweenControl::FindRoot(id) != nullptr) {
            TweenControl::Kill(id, complete);
            ++count;
        }
    }
    return count;
}

int Complete(const Object* target) {
    int count = 0;
    for (uint64_t id : TweenControl::RootsOf(target)) {
        if (TweenControl::FindRoot(id) != nullptr) {
            TweenControl::Complete(id);
            ++count;
        }
    }
    return count;
}

int Rewind(const Object* target) {
    int count = 0;
    for (uint64_t id : TweenControl::RootsOf(target)) {
        if (TweenControl::FindRoot(id) != nullptr) {
            TweenControl::Rewind(id);
            ++count;
        }
    }
    return count;
}

int RewindAndKill(const Object* target) {
    int count = 0;
    for (uint64_t id : TweenControl::RootsOf(target)) {
        if (TweenControl::FindRoot(id) != nullptr) {
            // Rewinding must come first, as a killed tween's id no longer resolves. The kill does
            // not complete the tween, which would undo the rewind.
            TweenControl::Rewind(id);
            TweenControl::Kill(id, false);
            ++count;
        }
    }
    return count;
}

bool IsTweening(const Object* target, bool onlyPlaying) {
    for (uint64_t id : TweenControl::RootsOf(target)) {
        // With onlyPlaying false, a paused tween or a finished one that was not killed counts too.
        if (!onlyPlaying || TweenControl::IsPlaying(id)) {
            return true;
        }
    }
    return false;
}

std::vector<Tween> TweensOf(const Object* target) {
    std::vector<Tween> tweens;
    for (uint64_t id : TweenControl::RootsOf(target)) {
        tweens.push_back(Tween::FromId(id));
    }
    return tweens;
}

} // namespace Engine::Tweens
