#pragma once

#include <vector>

namespace Engine {

enum class HapticFeedback {
    Selection,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    NotificationSuccess,
    NotificationWarning,
    NotificationError
};

/// One feedback request, and whether the switch let it play.
struct HapticCall {
    HapticFeedback feedback;
    bool played;
    bool operator==(const HapticCall&) const = default;
};

/// Vibration feedback. A desktop has no motor: every request is recorded (tests read the record)
/// and nothing else happens.
class Haptics {
public:
    /// The on/off switch (on at start-up); while off, requests are recorded as not played.
    [[nodiscard]] static bool IsEnabled();
    static void SetEnabled(bool enabled);

    static void Selection() { Play(HapticFeedback::Selection); }
    static void ImpactLight() { Play(HapticFeedback::ImpactLight); }
    static void ImpactMedium() { Play(HapticFeedback::ImpactMedium); }
    static void ImpactHeavy() { Play(HapticFeedback::ImpactHeavy); }
    static void NotificationSuccess() { Play(HapticFeedback::NotificationSuccess); }
    static void NotificationWarning() { Play(HapticFeedback::NotificationWarning); }
    static void NotificationError() { Play(HapticFeedback::NotificationError); }
    static void Play(HapticFeedback feedback);

    /// Every request since start-up or the last Reset, in order.
    [[nodiscard]] static const std::vector<HapticCall>& Calls();
    /// The requests that played, in order.
    [[nodiscard]] static std::vector<HapticFeedback> Played();
    /// Switch on, record empty (tests).
    static void Reset();
};

} // namespace Engine
