/*
 * Turns parsed JSON into curves and clips, checking each value before it is used. Small readers
 * convert one number, word or string, and the two public functions combine them, with
 * ReadAnimationClip calling ReadAnimationCurve for each track. The first problem throws
 * AnimationDataError, so a caller gets a complete result or none. A location string grows on the
 * way down, so a message can point to something like "clip tracks[2].curve[0] time".
 */
#include "engine/animation/AnimationJson.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view where, const std::string& problem) {
    throw AnimationDataError(std::string(where) + ": " + problem);
}

float ReadNumber(const nlohmann::json& json, std::string_view where) {
    // Integers pass as well as fractions; a number inside quotes does not.
    if (!json.is_number()) {
        Fail(where, "must be a number");
    }
    double value = json.get<double>();
    if (!std::isfinite(value)) {
        Fail(where, "must be a finite number");
    }
    return static_cast<float>(value);
}

CurveWrap ReadCurveWrap(const nlohmann::json& json, std::string_view where) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "Clamp") {
            return CurveWrap::Clamp;
        }
        if (text == "Loop") {
            return CurveWrap::Loop;
        }
        if (text == "PingPong") {
            return CurveWrap::PingPong;
        }
    }
    // Values that are not strings end up here too, as do words in a different case such as "loop".
    Fail(where, "must be \"Clamp\", \"Loop\" or \"PingPong\"");
}

WrapMode ReadWrapMode(const nlohmann::json& json, std::string_view where) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "Once") {
            return WrapMode::Once;
        }
        if (text == "Loop") {
            return WrapMode::Loop;
        }
        if (text == "PingPong") {
            return WrapMode::PingPong;
        }
        if (text == "ClampForever") {
            return WrapMode::ClampForever;
        }
    }
    Fail(where, "must be \"Once\", \"Loop\", \"PingPong\" or \"ClampForever\"");
}

std::string ReadString(const nlohmann::json& json, std::string_view where) {
    if (!json.is_string()) {
        Fail(where, "must be a string");
    }
    return json.get<std::string>();
}

} // namespace

// Works in two passes: the first checks and collects the keys, the second fills in missing
// tangents, which needs the key that follows as well as the one before.
AnimationCurve ReadAnimationCurve(const nlohmann::json& json, std::string_view where) {
    const std::string at(where);
    // Points at the bare array or at the object's "keys" member, so the key checks below serve
    // both forms without copying the JSON.
    const nlohmann::json* keys = &json;
    if (json.is_object()) {
        if (!json.contains("keys")) {
            Fail(at, "needs \"keys\"");
        }
        keys = &json.at("keys");
    }
    if (!keys->is_array() || keys->empty()) {
        Fail(at, "must be a non-empty array of keys");
    }
    struct Read {
        Keyframe key;
        // True for a key given as [time, value], whose tangents the second pass works out.
        bool straight;
    };
    std::vector<Read> read;
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& entry = (*keys)[i];
        std::string here = at + "[" + std::to_string(i) + "]";
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) {
            Fail(here, "must be [time, value] or [time, value, inTangent, outTangent]");
        }
        Keyframe key(ReadNumber(entry[0], here + " time"), ReadNumber(entry[1], here + " value"));
        if (entry.size() == 4) {
            key.inTangent = ReadNumber(entry[2], here + " inTangent");
            key.outTangent = ReadNumber(entry[3], here + " outTangent");
        }
        // Out-of-order keys are refused here although AnimationCurve would sort them. Equal times
        // are allowed, as they make a jump.
        if (!read.empty() && key.time < read.back().key.time) {
            Fail(here, "comes before the key in front of it; keys go in time order");
        }
        read.push_back(Read{key, entry.size() == 2});
    }
    // Keys given without tangents point straight at their neighbours.
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < read.size(); ++i) {
        Keyframe key = read[i].key;
        if (read[i].straight) {
            // For keys [0, 0], [0.5, 1], [1, 1], the middle key gets an inTangent of 2 and an
            // outTangent of 0. Keys at the same time get 0 instead of a division by zero.
            auto slope = [](const Keyframe& a, const Keyframe& b) {
                return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
            };
            // The outer sides of the first and last keys have no neighbour and shape no segment,
            // so 0 serves there.
            key.inTangent = i > 0 ? slope(read[i - 1].key, key) : 0.0f;
            key.outTangent = i + 1 < read.size() ? slope(key, read[i + 1].key) : 0.0f;
        }
        frames.push_back(key);
    }
    AnimationCurve curve(std::move(frames));
    // Only the object form can carry wraps; a bare array keeps the default Clamp on both sides.
    if (json.is_object()) {
        if (json.contains("preWrap")) {
            curve.SetPreWrap(ReadCurveWrap(json.at("preWrap"), at + ".preWrap"));
        }
        if (json.contains("postWrap")) {
            curve.SetPostWrap(ReadCurveWrap(json.at("postWrap"), at + ".postWrap"));
        }
    }
    return curve;
}

// Name and length are read first because the clip is constructed from them and event times are
// checked against the length. Unknown fields are ignored.
AnimationClip ReadAnimationClip(const nlohmann::json& json, std::string_view source) {
    const std::string at(source);
    if (!json.is_object()) {
        Fail(at, "a clip must be an object");
    }
    // Checking for the fields first gives a message with the source in it; at() on a missing field
    // would throw the JSON library's own exception instead.
    for (const char* field : {"name", "length"}) {
        if (!json.contains(field)) {
            Fail(at, std::string("needs \"") + field + "\"");
        }
    }
    std::string name = ReadString(json.at("name"), at + " name");
    if (name.empty()) {
        Fail(at + " name", "must not be empty");
    }
    float length = ReadNumber(json.at("length"), at + " length");
    // The AnimationClip constructor would quietly turn a negative length into 0, so it is reported
    // before it gets there.
    if (length < 0.0f) {
        Fail(at + " length", "must not be negative");
    }
    WrapMode wrap = json.contains("wrap") ? ReadWrapMode(json.at("wrap"), at + " wrap") : WrapMode::Once;
    AnimationClip clip(std::move(name), length, wrap);
    if (json.contains("events")) {
        const nlohmann::json& events = json.at("events");
        if (!events.is_array()) {
            Fail(at + " events", "must be an array");
        }
        for (size_t i = 0; i < events.size(); ++i) {
            const nlohmann::json& event = events[i];
            std::string here = at + " events[" + std::to_string(i) + "]";
            if (!event.is_object() || !event.contains("time") || !event.contains("name")) {
                Fail(here, "must be {\"time\": seconds, \"name\": \"...\"}");
            }
            float time = ReadNumber(event.at("time"), here + ".time");
            // Both ends are allowed: in a clip of length 0.5, an event at 0.5 passes and one at
            // 0.6 fails. A clip of length 0 can only have events at 0.
            if (time < 0.0f || time > length) {
                Fail(here + ".time", "must lie within the clip (0 to its length)");
            }
            std::string eventName = ReadString(event.at("name"), here + ".name");
            if (eventName.empty()) {
                Fail(here + ".name", "must not be empty");
            }
            // Events may stand in any order in the data, unlike keys, since AddEvent sorts them
            // in.
            clip.AddEvent(time, std::move(eventName));
        }
    }
    // A clip without tracks is valid and may still carry a length and events.
    if (!json.contains("tracks")) {
        return clip;
    }
    const nlohmann::json& tracks = json.at("tracks");
    if (!tracks.is_array()) {
        Fail(at + " tracks", "must be an array");
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const nlohmann::json& track = tracks[i];
        std::string here = at + " tracks[" + std::to_string(i) + "]";
        if (!track.is_object()) {
            Fail(here, "must be an object");
        }
        if (!track.contains("property") || !track.contains("curve")) {
            Fail(here, "needs \"property\" and \"curve\"");
        }
        // A missing path means the animated object itself. A path that is present must be a
        // string, so null is refused.
        std::string path =
            track.contains("path") ? ReadString(track.at("path"), here + ".path") : std::string();
        std::string property = ReadString(track.at("property"), here + ".property");
        if (property.empty()) {
            Fail(here + ".property", "must not be empty");
        }
        // If two tracks name the same path and property, SetCurve keeps one track with the later
        // curve.
        clip.SetCurve(std::move(path), std::move(property),
                      ReadAnimationCurve(track.at("curve"), here + ".curve"));
    }
    return clip;
}

} // namespace Engine
