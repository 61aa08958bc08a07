/*
 * Lets a curve be a field of a JSON record. Reading hands the value to ReadAnimationCurve and
 * turns its exception into a reader failure; writing produces the object form with keys and both
 * wraps, which that same function accepts.
 */
#pragma once

#include "engine/animation/AnimationJson.h"
#include "engine/storage/Json.h"

#include <cmath>

namespace Engine::Json {

/// A curve inside a JSON record, in the form ReadAnimationCurve reads; null is a curve without keys.
template <>
struct Adapter<AnimationCurve> {
    static void Read(const Value& json, AnimationCurve& out, Reader& reader) {
        // ReadAnimationCurve refuses an empty key array, so null stands for a curve without keys
        // in both directions.
        if (json.is_null()) {
            out = AnimationCurve();
            return;
        }
        try {
            out = ReadAnimationCurve(nlohmann::json(json), "curve");
        } catch (const AnimationDataError& error) {
            reader.Fail(error.what());
        }
    }

    static Value Write(const AnimationCurve& curve, Writer& writer) {
        if (curve.Length() == 0) {
            return Value(nullptr);
        }
        Value keys = Value::array();
        for (const Keyframe& key : curve.Keys()) {
            for (float number : {key.time, key.value, key.inTangent, key.outTangent}) {
                // Steps are infinite tangents, and JSON has no number for infinity.
                if (!std::isfinite(number)) {
                    writer.Fail("a curve with a stepped or non-finite key has no JSON form");
                }
            }
            // All four numbers are written even for straight segments, because a two-number key
            // has its tangents recomputed from its neighbours on reading.
            keys.push_back(Value::array({writer.Write(key.time), writer.Write(key.value),
                                         writer.Write(key.inTangent), writer.Write(key.outTangent)}));
        }
        Value object = Value::object();
        object["keys"] = std::move(keys);
        object["preWrap"] = WrapName(curve.PreWrap());
        object["postWrap"] = WrapName(curve.PostWrap());
        return object;
    }

private:
    static const char* WrapName(CurveWrap wrap) {
        switch (wrap) {
        case CurveWrap::Loop:
            return "Loop";
        case CurveWrap::PingPong:
            return "PingPong";
        case CurveWrap::Clamp:
            break;
        }
        return "Clamp";
    }
};

} // namespace Engine::Json
