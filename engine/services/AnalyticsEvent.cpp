/*
 * Writes an event as compact JSON, leaving out unset members. The tests ask whether a value is
 * present, not what it is, so a score of 0 is still written.
 */
#include "engine/services/AnalyticsEvent.h"

#include "engine/storage/JsonValue.h"

namespace Engine {

std::string AnalyticsEvent::ToJsonLine() const {
    Json::Value line = Json::Value::object();
    line["event"] = Event;
    if (Tag) {
        line["tag"] = *Tag;
    }
    if (Level) {
        line["level"] = *Level;
    }
    if (Score) {
        line["score"] = *Score;
    }
    if (Name) {
        line["name"] = *Name;
    }
    if (Value) {
        line["value"] = *Value;
    }
    return Json::Dump(line, Json::Format::Compact);
}

} // namespace Engine
