#pragma once

#include "engine/core/Vector2.h"
#include "engine/storage/Json.h"

namespace Engine::Json {

/// 2D vectors in configuration assets are written as [x, y].
template <>
struct Adapter<Vector2> {
    static void Read(const Value& json, Vector2& out, Reader& reader) {
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
            reader.FailExpected("two numbers such as [0, 0.5]", json);
        }
        out = Vector2{json[0].get<float>(), json[1].get<float>()};
    }
    static Value Write(const Vector2& v, Writer&) { return Value::array({v.x, v.y}); }
};

} // namespace Engine::Json
