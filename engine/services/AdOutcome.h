#pragma once

#include "engine/storage/JsonAdapter.h"

#include <optional>
#include <string_view>

namespace Engine {

/// How one ad show ends.
enum class AdOutcome {
    Watched,     ///< played to the end (a rewarded ad pays its reward)
    ClosedEarly, ///< the viewer closed it before the end
    Failed,      ///< accepted, but it never appeared
};

/// "Watched", "ClosedEarly" or "Failed".
[[nodiscard]] std::string_view AdOutcomeName(AdOutcome outcome);
/// The outcome with that name, if there is one.
[[nodiscard]] std::optional<AdOutcome> AdOutcomeFromName(std::string_view name);

} // namespace Engine

/// Outcomes are written by name in configuration files.
template <>
struct Engine::Json::Adapter<Engine::AdOutcome> {
    static void Read(const Value& json, AdOutcome& out, Reader& reader);
    static Value Write(const AdOutcome& value, Writer& writer);
};
