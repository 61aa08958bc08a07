#pragma once

#include "engine/async/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AnimationCurve;
class Object;
} // namespace Engine

namespace Engine::detail {

class TweenNode;

/// The door between tween handles and the manager that owns the nodes. Every operation on a handle
/// whose tween is gone (or with no runtime) does nothing; queries read as for a dead tween.
struct TweenControl {
    [[nodiscard]] static uint64_t NextId();
    /// Hands a new root tween to the manager; its first frame pass is the next one. Returns its id
    /// (0 and a warning when no runtime exists).
    static uint64_t Add(std::unique_ptr<TweenNode> node);
    [[nodiscard]] static TweenNode* Find(uint64_t id);
    /// A live tween that is not inside a sequence, or nullptr.
    [[nodiscard]] static TweenNode* FindRoot(uint64_t id);
    /// Takes a root that has not moved yet away from the manager, to put it in a sequence.
    [[nodiscard]] static std::unique_ptr<TweenNode> TakeForNesting(uint64_t id);
    /// Kills a root: OnKill runs unless `quietly`.
    static void Kill(TweenNode& root, bool quietly);
    /// Runs something that moves a root; an exception is logged and ends the tween quietly, and so
    /// does a target found dead on the way.
    static void Guarded(TweenNode& root, const std::function<void()>& move);
    /// Live roots whose target is `target`, in creation order.
    [[nodiscard]] static std::vector<uint64_t> RootsOf(const Object* target);

    // Settings.
    static void SetDelay(uint64_t id, float seconds);
    static void SetEase(uint64_t id, Ease ease, float overshootOrAmplitude, float period);
    static void SetEase(uint64_t id, const AnimationCurve& curve);
    static void SetLoops(uint64_t id, int loops, LoopType type);
    static void SetRelative(uint64_t id, bool relative);
    static void From(uint64_t id, bool relative);
    static void SetClock(uint64_t id, TimeKind clock);
    static void SetAutoKill(uint64_t id, bool autoKill);
    static void SetTarget(uint64_t id, const Object* target);
    enum class CallbackKind { Start, Update, StepComplete, Complete, Kill };
    static void AddCallback(uint64_t id, CallbackKind kind, std::function<void()> callback);

    // Control.
    static void Play(uint64_t id);
    static void Pause(uint64_t id);
    static void TogglePause(uint64_t id);
    static void Restart(uint64_t id);
    static void Rewind(uint64_t id);
    static void Complete(uint64_t id);
    static void Kill(uint64_t id, bool complete);
    static void Goto(uint64_t id, float seconds, bool andPlay);

    // Queries.
    [[nodiscard]] static bool IsActive(uint64_t id);
    [[nodiscard]] static bool IsPlaying(uint64_t id);
    [[nodiscard]] static bool IsComplete(uint64_t id);
    [[nodiscard]] static float Duration(uint64_t id, bool includeLoops);
    [[nodiscard]] static float Elapsed(uint64_t id, bool includeLoops);
    [[nodiscard]] static int CompletedLoops(uint64_t id);
    [[nodiscard]] static int Loops(uint64_t id);
    [[nodiscard]] static float Delay(uint64_t id);
    [[nodiscard]] static Object* Target(uint64_t id);
};

} // namespace Engine::detail
