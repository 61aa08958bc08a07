#pragma once

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <memory>

namespace Engine {

/// The phases of one frame, in the order Tick runs them.
enum class FramePhase {
    Input,     ///< input events, UI raycasts and clicks
    Start,     ///< Start of components that have not started
    FixedStep, ///< each fixed step: FixedUpdate, then physics and its callbacks
    Update,
    Async,      ///< coroutines whose wait is over
    Tweens,     ///< tweens, then animators (their clip events and state-enter notifications)
    LateUpdate, ///< LateUpdate, then the UI layout pass
    Scenes,     ///< finished scene loads and unloads, with their continuations
    EndOfFrame, ///< end-of-frame waits, deferred destroys, then drawing
};

struct RuntimeOptions {
    /// Real and game time one headless frame advances.
    double headlessFrameSeconds = 1.0 / 60.0;
};

/// The engine's main loop and the owner of its subsystems. One exists at a time; headless by
/// default, so tests create one, tick it and inspect the scene.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool Exists();

    /// One headless frame.
    void Tick();
    /// One frame that took `realDeltaSeconds` of real time (the window's loop).
    void Tick(double realDeltaSeconds);
    void RunFrames(int count);
    /// Ticks until `seconds` of game time have passed.
    void RunSeconds(double seconds);
    /// Ticks until `condition` holds; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000);

    /// The application went to the background (true) or came back (false); going to the background
    /// saves the key-value store after the components have heard it.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    /// Tells every component the application is quitting (once), then saves the key-value store.
    void NotifyQuit();

    /// Called at the start of each phase (tests pin the frame order with it).
    void SetPhaseObserver(std::function<void(FramePhase)> observer) { _phaseObserver = std::move(observer); }

    [[nodiscard]] SceneManager& Scenes() { return _scenes; }
    [[nodiscard]] Scheduler& GetScheduler() { return _scheduler; }
    [[nodiscard]] Lifecycle& GetLifecycle() { return _lifecycle; }
    [[nodiscard]] TweenManager& GetTweenManager() { return _tweens; }
    [[nodiscard]] PhysicsWorld& GetPhysicsWorld() { return _physics; }
    /// Mixes the audio sources; moved on by each frame's real time before its input.
    [[nodiscard]] AudioMixer& Audio() { return _audio; }
    [[nodiscard]] const RuntimeOptions& Options() const { return _options; }

private:
    void EnterPhase(FramePhase phase);
    template <class F>
    void ForEachLiveComponent(F&& visit);

    RuntimeOptions _options;
    Lifecycle _lifecycle;
    PhysicsWorld _physics;
    Scheduler _scheduler;
    AudioMixer _audio;
    SceneManager _scenes;
    std::function<void(FramePhase)> _phaseObserver;
    bool _quitNotified = false;
    TweenManager _tweens;
};

} // namespace Engine
