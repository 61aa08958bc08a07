/*
 * Carries out what tween handles ask for. Handles hold only an id, so every call looks the node up
 * again and does nothing, or returns an empty value, when there is none. Timing and playback go
 * through FindRoot, as a tween inside a sequence is driven by that sequence; eases, callbacks,
 * targets and queries use Find and reach nested tweens too. Work that moves values runs inside
 * Guarded and may end the tween, so `killed` is read again afterwards where it matters.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail {

void TweenControl::SetDelay(uint64_t id, float seconds) {
    if (TweenNode* node = FindRoot(id)) {
        // A negative delay becomes 0.
        node->delay = std::max(0.0, static_cast<double>(seconds));
    }
}

void TweenControl::SetEase(uint64_t id, Ease ease, float overshootOrAmplitude, float period) {
    if (TweenNode* node = Find(id)) {
        node->ease.ease = ease;
        node->ease.overshootOrAmplitude = overshootOrAmplitude;
        node->ease.period = period;
        // Drops a curve set earlier, so that the named ease takes its place.
        node->ease.curve.reset();
    }
}

void TweenControl::SetEase(uint64_t id, const AnimationCurve& curve) {
    if (TweenNode* node = Find(id)) {
        // The tween gets its own copy; later edits to the caller's curve do not reach it.
        node->ease.curve = std::make_shared<const AnimationCurve>(curve);
    }
}

void TweenControl::SetLoops(uint64_t id, int loops, LoopType type) {
    if (TweenNode* node = FindRoot(id)) {
        // Any negative count becomes -1, endless, and 0 becomes 1: -5 gives -1, 3 stays 3.
        node->loops = loops < 0 ? -1 : std::max(loops, 1);
        node->loopType = type;
    }
}

void TweenControl::SetRelative(uint64_t id, bool relative) {
    if (TweenNode* node = Find(id); node != nullptr && !node->startedUp) {
        node->relative = relative;
    }
}

void TweenControl::From(uint64_t id, bool relative) {
    if (TweenNode* node = Find(id); node != nullptr && !node->startedUp) {
        // The swap acts on the node itself, but Guarded is given the root, because a nested tween
        // shares the fate of its whole sequence.
        Guarded(node->Root(), [&] { node->SwapToFrom(relative); });
    }
}

void TweenControl::SetClock(uint64_t id, TimeKind clock) {
    if (TweenNode* node = FindRoot(id)) {
        node->clock = clock;
    }
}

void TweenControl::SetAutoKill(uint64_t id, bool autoKill) {
    if (TweenNode* node = FindRoot(id)) {
        node->autoKill = autoKill;
    }
}

void TweenControl::SetTarget(uint64_t id, const Object* target) {
    if (TweenNode* node = Find(id)) {
        // The flag tells a tween that was never bound from one whose target has been destroyed;
        // the handle alone gives no object in both cases.
        node->bound = target != nullptr;
        node->target = target != nullptr ? target->Handle() : ObjectHandle{};
    }
}

void TweenControl::AddCallback(uint64_t id, CallbackKind kind, std::function<void()> callback) {
    TweenNode* node = Find(id);
    // Empty functions are dropped here, since calling an empty std::function throws.
    if (node == nullptr || !callback) {
        return;
    }
    switch (kind) {
    case CallbackKind::Start:
        node->onStart.push_back(std::move(callback));
        break;
    case CallbackKind::Update:
        node->onUpdate.push_back(std::move(callback));
        break;
    case CallbackKind::StepComplete:
        node->onStepComplete.push_back(std::move(callback));
        break;
    case CallbackKind::Complete:
        node->onComplete.push_back(std::move(callback));
        break;
    case CallbackKind::Kill:
        node->onKill.push_back(std::move(callback));
        break;
    }
}

void TweenControl::Play(uint64_t id) {
    if (TweenNode* node = FindRoot(id)) {
        // Only sets the flag. A completed tween that is kept alive still reads as not playing,
        // because IsPlaying also looks at `complete`.
        node->playing = true;
    }
}

void TweenControl::Pause(uint64_t id) {
    if (TweenNode* node = FindRoot(id)) {
        node->playing = false;
    }
}

void TweenControl::TogglePause(uint64_t id) {
    if (TweenNode* node = FindRoot(id)) {
        node->playing = !node->playing;
    }
}

void TweenControl::Restart(uint64_t id) {
    if (TweenNode* node = FindRoot(id)) {
        // Rewinding comes first because it leaves the tween paused; setting `playing` before it
        // would be lost.
        Guarded(*node, [&] { node->Rewind(); });
        if (!node->killed) {
            node->playing = true;
        }
    }
}

void TweenControl::Rewind(uint64_t id) {
    if (TweenNode* node = FindRoot(id)) {
        Guarded(*node, [&] { node->Rewind(); });
    }
}

void TweenControl::Complete(uint64_t id) {
    TweenNode* node = FindRoot(id);
    if (node == nullptr) {
        return;
    }
    Guarded(*node, [&] { node->CompleteNow(); });
    // A callback run by the completion may already have killed the tween, and this test keeps it
    // from being killed twice.
    if (!node->killed && node->complete && node->autoKill) {
        Kill(*node, false);
    }
}

void TweenControl::Kill(uint64_t id, bool complete) {
    TweenNode* node = FindRoot(id);
    if (node == nullptr) {
        return;
    }
    if (complete) {
        // Completion runs while the tween is still alive, so its callbacks come before the kill,
        // which follows whatever auto-kill says.
        Guarded(*node, [&] { node->CompleteNow(); });
    }
    Kill(*node, false);
}

void TweenControl::Goto(uint64_t id, float seconds, bool andPlay) {
    TweenNode* node = FindRoot(id);
    if (node == nullptr) {
        return;
    }
    // Counts the delay as fully waited out, because `seconds` is measured after it. With a delay
    // of 2, Goto(1.5) shows the tween at 1.5 and it does not wait again when played.
    node->delayElapsed = node->delay;
    Guarded(*node, [&] { node->MoveTo(std::max(0.0, static_cast<double>(seconds)), TweenMove::Jump); });
    if (!node->killed) {
        node->playing = andPlay;
    }
}

bool TweenControl::IsActive(uint64_t id) {
    TweenNode* node = Find(id);
    // Asks the root, so a nested tween is active for as long as its sequence is.
    return node != nullptr && !node->Root().killed;
}

bool TweenControl::IsPlaying(uint64_t id) {
    TweenNode* node = Find(id);
    if (node == nullptr) {
        return false;
    }
    TweenNode& root = node->Root();
    return !root.killed && root.playing && !root.complete;
}

bool TweenControl::IsComplete(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr && node->complete;
}

float TweenControl::Duration(uint64_t id, bool includeLoops) {
    TweenNode* node = Find(id);
    if (node == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(includeLoops ? node->TotalDuration() : node->duration);
}

float TweenControl::Elapsed(uint64_t id, bool includeLoops) {
    TweenNode* node = Find(id);
    if (node == nullptr) {
        return 0.0f;
    }
    if (includeLoops || node->duration <= 0.0) {
        return static_cast<float>(node->position);
    }
    // Takes the finished passes off the total: with passes of 2 s, position 5 has 2 behind it and
    // gives 1. At the very end, position 6 with 3 passes done would give 0, so a complete tween
    // reports the full 2 instead. The final max removes small negative results from rounding.
    double inPass = node->position - node->CompletedLoops() * node->duration;
    if (node->complete) {
        inPass = node->duration;
    }
    return static_cast<float>(std::max(inPass, 0.0));
}

int TweenControl::CompletedLoops(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr ? node->CompletedLoops() : 0;
}

int TweenControl::Loops(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr ? node->loops : 0;
}

float TweenControl::Delay(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr ? static_cast<float>(node->delay) : 0.0f;
}

Object* TweenControl::Target(uint64_t id) {
    TweenNode* node = Find(id);
    return node != nullptr && node->bound ? node->target.Get() : nullptr;
}

} // namespace Engine::detail
