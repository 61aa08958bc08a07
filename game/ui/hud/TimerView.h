#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace UI::Hud {

/// The stage countdown as "mm:ss". It pulses (the time-out tick and the animator's trigger) at
/// every multiple of 10 seconds and at every second from 9 down; from 9 down its outlines fade in
/// and stay.
class TimerView final : public Engine::Component {
public:
    static constexpr const char* PulseTrigger = "Pulse";
    static constexpr const char* TutorialTrigger = "TutorialPulse";

    /// While set, pulses use the tutorial's trigger.
    bool IsTutorial = false;

    /// Shows `seconds` (nothing changes when it is the value shown last).
    void SetSeconds(int seconds);
    void Pulse();

    /// "{0:d2}:{1:d2}" of the whole minutes and the remaining seconds: 75 is "01:15".
    [[nodiscard]] static std::string Format(int seconds);

    [[nodiscard]] int Seconds() const { return _seconds; }
    [[nodiscard]] int PulseCount() const { return _pulseCount; }
    [[nodiscard]] const std::string& LastTrigger() const { return _lastTrigger; }

    // Authoring.
    void SetViews(Engine::Text* text, std::vector<Engine::Image*> outlines,
                  Engine::Animator* animator = nullptr);
    void SetOutlinesFadeOutTime(float seconds) { _outlinesFadeOutTime = seconds; }

private:
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::Image>> _outLines;
    float _outlinesFadeOutTime = 0.5f;
    int _seconds = 0;
    int _pulseCount = 0;
    std::string _lastTrigger;
};

} // namespace UI::Hud
