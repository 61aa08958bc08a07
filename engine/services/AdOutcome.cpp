/*
 * Converts ad outcomes to and from their names through one shared table, which the JSON adapter
 * uses for both reading and writing.
 */
#include "engine/services/AdOutcome.h"

#include "engine/storage/JsonReader.h"

#include <array>
#include <string>

namespace Engine {

namespace {
// A new outcome needs a row here and a larger array size, or it is written as "?", which cannot be
// read back.
constexpr std::array<std::pair<AdOutcome, std::string_view>, 3> Names = {{
    {AdOutcome::Watched, "Watched"},
    {AdOutcome::ClosedEarly, "ClosedEarly"},
    {AdOutcome::Failed, "Failed"},
}};
} // namespace

std::string_view AdOutcomeName(AdOutcome outcome) {
    for (const auto& [value, name] : Names) {
        if (value == outcome) {
            return name;
        }
    }
    return "?";
}

std::optional<AdOutcome> AdOutcomeFromName(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine

void Engine::Json::Adapter<Engine::AdOutcome>::Read(const Value& json, AdOutcome& out, Reader& reader) {
    std::optional<AdOutcome> outcome;
    if (json.is_string()) {
        outcome = AdOutcomeFromName(json.get_ref<const std::string&>());
    }
    // Non-strings and unknown names both end here. FailExpected must not return, because the next
    // statement dereferences the optional.
    if (!outcome) {
        reader.FailExpected("\"Watched\", \"ClosedEarly\" or \"Failed\"", json);
    }
    out = *outcome;
}

Engine::Json::Value Engine::Json::Adapter<Engine::AdOutcome>::Write(const AdOutcome& value, Writer&) {
    return Value(std::string(AdOutcomeName(value)));
}
