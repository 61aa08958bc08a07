#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/data/NotifiedProperty.h"
#include "game/shell/tools/IPauseHandler.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <memory>

namespace Tools {

/// A countdown in game time with an observable remaining time. After Launch it takes one step at
/// once and then one at every end of a frame: a step first completes a timer at or below 0 (even
/// a paused or inactive one), otherwise subtracts the frame time unless paused or inactive.
class Timer : public Core::Pause::IPauseHandler {
public:
    /// Counts on `routineRunner` (a scene component; once it is gone the timer no longer counts).
    /// Nothing counts until Launch; CurrentTime holds 0 until then.
    Timer(Core::Bootstrap::IRoutineRunner& routineRunner, float maxTime);
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Raised once per Launch, together with CurrentTime's final 0.
    Engine::Event<> Complete;
    /// The remaining seconds.
    Orvelle::Core::NotifiedProperty<float> CurrentTime;

    [[nodiscard]] float MaxTime() const { return _maxTime; }
    /// Takes effect at the next Launch.
    void UpdateMaxTime(float seconds) { _maxTime = seconds; }

    /// Starts counting down from MaxTime; a countdown still running is stopped and starts over.
    void Launch();
    void SetActive(bool isActive);
    void SetPause(bool pause) override;
    /// Sets the active flag `delay` seconds from now, whatever happens in between (Dispose included);
    /// nothing happens if the timer itself is gone by then.
    void SetActiveWithDelay(bool isActive, float delay);
    /// Stops counting; CurrentTime keeps its value and Complete is not raised.
    void Dispose();

    [[nodiscard]] bool IsPaused() const { return _flags->isPause; }
    [[nodiscard]] bool IsActive() const { return _flags->isActive; }

private:
    struct Flags {
        bool isPause = false;
        bool isActive = true;
    };

    Engine::Task<void> Countdown(Engine::CancellationToken token);

    Engine::Ref<Core::Bootstrap::IRoutineRunner> _routineRunner;
    float _maxTime;
    uint64_t _launchCount = 0;
    Core::Bootstrap::RoutineHandle _timerRoutine;
    // Shared with delayed flag changes, which may fire after the timer is gone.
    std::shared_ptr<Flags> _flags;
};

} // namespace Tools
