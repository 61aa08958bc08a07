/*
 * Logs haptic requests in one process-wide state, created on first use. Play records every request
 * with the switch's setting at that moment, so later changes to it leave earlier entries alone.
 */
#include "engine/services/Haptics.h"

namespace Engine {

namespace {
struct HapticsState {
    bool enabled = true;
    std::vector<HapticCall> calls;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}
} // namespace

bool Haptics::IsEnabled() {
    return State().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Haptics::Play(HapticFeedback feedback) {
    State().calls.push_back({feedback, State().enabled});
}

const std::vector<HapticCall>& Haptics::Calls() {
    return State().calls;
}

std::vector<HapticFeedback> Haptics::Played() {
    std::vector<HapticFeedback> played;
    for (const HapticCall& call : State().calls) {
        if (call.played) {
            played.push_back(call.feedback);
        }
    }
    return played;
}

// Clears the log and also turns haptics back on, the default.
void Haptics::Reset() {
    State() = HapticsState{};
}

} // namespace Engine
