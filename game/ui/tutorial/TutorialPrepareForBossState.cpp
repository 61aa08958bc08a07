/*
 * Starts two delayed calls side by side, one to fade the hint and one to report that it has gone;
 * playing again restarts both.
 */
#include "game/ui/tutorial/TutorialPrepareForBossState.h"

#include "engine/tween/Tweens.h"

namespace UI::Tutorial {

void TutorialPrepareForBossState::Play() {
    _sequence.Kill();
    _timerRoutine.Kill();
    _sequence = Engine::Tweens::DelayedCall(_delay, [this] { Hide(); });
    _sequence.SetTarget(this);
    // Kept apart from the fade's own completion, so replacing the fade does not cancel it.
    _timerRoutine = Engine::Tweens::DelayedCall(_delay + HideTime(), [this] {
        if (_timerShow) {
            _timerShow();
        }
    });
    _timerRoutine.SetTarget(this);
}

void TutorialPrepareForBossState::OnDestroy() {
    _sequence.Kill();
    _timerRoutine.Kill();
}

} // namespace UI::Tutorial
