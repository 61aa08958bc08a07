/*
 * Drives the engine frame by frame and ties its subsystems together. The constructor resets the
 * static ones and makes this the current runtime; each Tick then runs the phases in a fixed order,
 * which scripts, physics, tweens and drawing code may rely on. RunFrames, RunSeconds and RunUntil
 * are loops around the headless Tick. Pause, focus and quit notices go outside the frame order,
 * straight to the enabled components of active objects.
 */
#include "engine/runtime/Runtime.h"

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/SceneContext.h"
#include "engine/render/RenderAnimationBindings.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiSystem.h"

#include <cassert>

namespace Engine {

namespace {
Runtime* g_current = nullptr;

// Visits an object before its children, depth-first. The visitor is passed by reference, so one
// instance gathers results over the whole tree.
template <class F>
void VisitObjects(GameObject* object, F& visit) {
    visit(object);
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        VisitObjects(object->Child(i), visit);
    }
}
} // namespace

// Time, input and UI state is static and outlives a runtime, so it is reset here; otherwise a
// second runtime in the same process would start with the first one's leftovers.
Runtime::Runtime(RuntimeOptions options) : _options(options) {
    assert(g_current == nullptr && "one runtime at a time");
    g_current = this;
    Time::Reset();
    Input::Reset();
    UiSystem::Reset();
    Gui::Reset();
    RenderAnimationBindings::Register();
    InstallSceneInjection(_scenes);
}

Runtime::~Runtime() {
    // Waits are dropped first so nothing resumes while scenes are torn down; the coroutine frames
    // still suspended are freed last.
    _scheduler.Clear();
    _scenes.DestroyAll();
    // Background writes post their completions here; let them land before the loop goes away.
    BackgroundFileWriter::OnMainLoopEnding();
    // Scene teardown and landing writes can queue new waits, so the scheduler is emptied again
    // before the coroutine frames those waits could resume are freed.
    _scheduler.Clear();
    detail::TaskFrames::DestroyAll();
    _lifecycle.FreeDestroyed();
    // Cleared after the teardown steps above, so code they call can still use Current().
    g_current = nullptr;
}

// The assert vanishes in builds with NDEBUG, so code that may run without a runtime has to ask
// Exists() first.
Runtime& Runtime::Current() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

void Runtime::EnterPhase(FramePhase phase) {
    if (_phaseObserver) {
        _phaseObserver(phase);
    }
}

void Runtime::Tick() {
    Tick(_options.headlessFrameSeconds);
}

void Runtime::Tick(double realDeltaSeconds) {
    Time::BeginFrame(realDeltaSeconds);
    int frame = Time::FrameCount();
    // Sounds move on by the time since the last frame, before anything can start or stop one.
    _audio.Advance(Time::UnscaledDeltaTime());

    EnterPhase(FramePhase::Input);
    Input::BeginFrame();
    UiSystem::ProcessInput();

    EnterPhase(FramePhase::Start);
    _lifecycle.RunStarts();

    // The number of steps is read once, before the first one. With 0 due, neither FixedUpdate nor
    // physics runs this frame and the observer sees no FixedStep; with 3 it sees three.
    for (int steps = Time::FixedStepsDue(); steps > 0; --steps) {
        EnterPhase(FramePhase::FixedStep);
        Time::BeginFixedStep();
        _lifecycle.RunFixedUpdates();
        _physics.Step(Time::FixedDeltaTime());
        Time::EndFixedStep();
    }

    EnterPhase(FramePhase::Update);
    _lifecycle.RunUpdates();

    EnterPhase(FramePhase::Async);
    _scheduler.RunDue();

    EnterPhase(FramePhase::Tweens);
    _tweens.Update();
    // Animators after tweens: a clip's pose wins over a tween of the same bone, and LateUpdate
    // (cameras, world-space counters) sees the frame's pose.
    Animator::UpdateAll(Time::DeltaTime());

    EnterPhase(FramePhase::LateUpdate);
    _lifecycle.RunLateUpdates();
    UiSystem::RunLayoutPass();
    Gui::RunPass();

    EnterPhase(FramePhase::Scenes);
    _scenes.CompleteOperations(frame);

    EnterPhase(FramePhase::EndOfFrame);
    _scheduler.RunEndOfFrame();
    // Deferred destroys come after the end-of-frame waits, so code resumed there runs before them.
    // Memory is released only after that, as the last act of the frame.
    _lifecycle.RunDestroys(Time::CurrentTime());
    _lifecycle.FreeDestroyed();
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Tick();
    }
}

void Runtime::RunSeconds(double seconds) {
    // The small tolerance absorbs rounding: sixty steps of 1/60 may add up to just under 1.0, and
    // without it RunSeconds(1) could take a 61st frame. The loop watches game time, so it does not
    // end while that stands still.
    double end = Time::CurrentTimePrecise() + seconds - 1e-9;
    while (Time::CurrentTimePrecise() < end) {
        Tick();
    }
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no tick. The test
    // after the loop covers the last frame: with maxFrames = 2 the order is test, tick, test,
    // tick, test.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Tick();
    }
    return condition();
}

// Works in two passes, first collecting handles and then calling, because a callback may create or
// destroy objects and so change the lists being walked. Components created during the calls are
// not visited.
template <class F>
void Runtime::ForEachLiveComponent(F&& visit) {
    std::vector<ObjectHandle> components;
    auto collect = [&](GameObject* object) {
        if (!object->ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : object->Components()) {
            if (component->Enabled()) {
                components.push_back(component->Handle());
            }
        }
    };
    for (int i = 0; i < _scenes.SceneCount(); ++i) {
        for (GameObject* root : _scenes.GetSceneAt(i)->GetRootGameObjects()) {
            VisitObjects(root, collect);
        }
    }
    for (GameObject* root : _scenes.PersistentScene().GetRootGameObjects()) {
        VisitObjects(root, collect);
    }
    for (ObjectHandle handle : components) {
        // A component destroyed by an earlier callback no longer resolves and is skipped. One
        // merely disabled since the collection is still called.
        if (auto* component = static_cast<Component*>(handle.Get())) {
            visit(component);
        }
    }
}

void Runtime::SetApplicationPaused(bool paused) {
    ForEachLiveComponent([&](Component* c) { Lifecycle::CallApplicationPause(c, paused); });
    // The key-value store reaches the disk when the application may be killed: in the background.
    if (paused) {
        Prefs::Save();
    }
}

void Runtime::SetApplicationFocused(bool focused) {
    ForEachLiveComponent([&](Component* c) { Lifecycle::CallApplicationFocus(c, focused); });
}

void Runtime::NotifyQuit() {
    if (_quitNotified) {
        return;
    }
    // Set before the callbacks, so a component that calls NotifyQuit from its own quit handler
    // returns at once instead of starting a second round.
    _quitNotified = true;
    ForEachLiveComponent([&](Component* c) { Lifecycle::CallApplicationQuit(c); });
    Prefs::Save();
}

} // namespace Engine
