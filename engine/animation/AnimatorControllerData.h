#pragma once

#include "engine/assets/EnumJson.h"
#include "engine/storage/Json.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The kinds of animator parameter.
enum class AnimatorParameterType {
    Float,
    Bool,
    Trigger ///< a flag that stays set until a transition that tests it is taken
};

/// The parameter kind in words for error messages: "a float", "a bool" or "a trigger".
[[nodiscard]] const char* DescribeParameterType(AnimatorParameterType type);

/// How a transition condition tests its parameter.
enum class AnimatorConditionMode {
    If,      ///< a bool or trigger is set
    IfNot,   ///< a bool is not set
    Greater, ///< a float is above the threshold
    Less     ///< a float is below the threshold
};

/// The records of an animator controller asset, as authored (names, not indices); the controller
/// built from them checks every reference. One file of the kind "animator-controllers":
///
///     {"parameters": [{"name": "Speed", "type": "Float"}, {"name": "Attack", "type": "Trigger"}],
///      "layers": [{"name": "Base", "defaultState": "Idle",
///                  "states": [{"name": "Idle", "clip": "Humanoid_Idle",
///                              "transitions": [{"to": "Run", "duration": 0.1, "conditions":
///                                  [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
///                             {"name": "Attack", "clip": "Dummy_Attack",
///                              "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]}],
///                  "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
///                 {"name": "Hands", "weight": 0, "states": [...]}]}
struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The value a float starts with; a bool starts set when it is not 0.
    float defaultValue = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
};

struct AnimatorConditionData {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct AnimatorTransitionData {
    /// The state it leads to, in the same layer.
    std::string to;
    /// All must hold; the triggers among them are used up when the transition is taken.
    std::vector<AnimatorConditionData> conditions;
    /// Seconds of cross-fade from the old state to the new one (0 cuts).
    float duration = 0.0f;
    /// When set, the transition waits until the state has played this fraction of its clip (once
    /// clips), or passes that fraction of a loop (looping clips).
    std::optional<float> exitTime;

    template <class V>
    void Fields(V& v) {
        v("to", to);
        v("conditions", conditions);
        v("duration", duration);
        v("exitTime", exitTime);
    }
};

struct AnimatorStateData {
    std::string name;
    /// The clip it plays, by name (an override controller may swap it); empty animates nothing.
    std::string clip;
    /// Clip seconds per second.
    float speed = 1.0f;
    /// Tried in order; the first whose conditions hold is taken.
    std::vector<AnimatorTransitionData> transitions;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("transitions", transitions);
    }
};

struct AnimatorLayerData {
    std::string name;
    /// How much of its pose covers the layers below (0..1).
    float weight = 1.0f;
    /// The state the layer starts in; the first state when empty.
    std::string defaultState;
    std::vector<AnimatorStateData> states;
    /// Transitions tried from every state before the state's own (never to the state playing).
    std::vector<AnimatorTransitionData> anyState;
    /// The only bones the layer moves: these paths and everything below them ("Body/LeftArm");
    /// empty moves whatever its clips animate. One clip can so serve a left-hand and a right-hand layer.
    std::vector<std::string> mask;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("weight", weight);
        v("defaultState", defaultState);
        v("states", states);
        v("anyState", anyState);
        v("mask", mask);
    }
};

struct AnimatorControllerData {
    std::vector<AnimatorParameterData> parameters;
    /// Drawn in order: each layer covers those before it by its weight.
    std::vector<AnimatorLayerData> layers;

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("layers", layers);
    }
};

} // namespace Engine

namespace Engine::Json {

template <>
struct Adapter<AnimatorParameterType> {
    static constexpr std::array<const char*, 3> Names{"Float", "Bool", "Trigger"};
    static void Read(const Value& json, AnimatorParameterType& out, Reader& reader) {
        ReadEnumName(json, out, reader, Names);
    }
    static Value Write(AnimatorParameterType value, Writer&) { return WriteEnumName(value, Names); }
};

template <>
struct Adapter<AnimatorConditionMode> {
    static constexpr std::array<const char*, 4> Names{"If", "IfNot", "Greater", "Less"};
    static void Read(const Value& json, AnimatorConditionMode& out, Reader& reader) {
        ReadEnumName(json, out, reader, Names);
    }
    static Value Write(AnimatorConditionMode value, Writer&) { return WriteEnumName(value, Names); }
};

} // namespace Engine::Json
