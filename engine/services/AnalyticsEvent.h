#pragma once

#include <optional>
#include <string>

namespace Engine {

/// One analytics event as the SDK sends it. `Event` is "application_loaded", "level_started",
/// "level_completed", "level_failed" or "custom"; the other members are set as the event has them.
struct AnalyticsEvent {
    std::string Event;
    std::optional<std::string> Tag{};
    std::optional<int> Level{};
    std::optional<int> Score{};
    std::optional<std::string> Name{};
    std::optional<int> Value{};

    bool operator==(const AnalyticsEvent&) const = default;

    /// One line of JSON with the members that are set, in the order above:
    /// {"event":"level_started","tag":"1","level":1}
    [[nodiscard]] std::string ToJsonLine() const;
};

} // namespace Engine
