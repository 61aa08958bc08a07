#pragma once

#include "engine/tween/Sequence.h"
#include "game/ui/tutorial/TutorialState.h"

#include <functional>

namespace UI::Tutorial {

/// "Get ready for the fight": shows for 2 s and fades out; once it has gone (2.3 s after it
/// started) the stage's timer is shown through the callback.
class TutorialPrepareForBossState final : public TutorialState {
public:
    void Init(std::function<void()> timerShow) { _timerShow = std::move(timerShow); }
    void Play() override;

    [[nodiscard]] float Delay() const { return _delay; }

protected:
    void OnDestroy() override;

private:
    float _delay = 2.0f;
    std::function<void()> _timerShow;
    Engine::Sequence _sequence;
    Engine::Sequence _timerRoutine;
};

} // namespace UI::Tutorial
