#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"

#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Thrown for clip or curve data that cannot be read; the message names the source and the field.
class AnimationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a curve: an array of keys, or an object {"keys": [...], "preWrap": ..., "postWrap": ...}
/// with wraps "Clamp" (default), "Loop" or "PingPong". A key is [time, value], joined to its
/// neighbours by straight lines, or [time, value, inTangent, outTangent].
[[nodiscard]] AnimationCurve ReadAnimationCurve(const nlohmann::json& json, std::string_view where);

/// Reads a clip:
/// {"name": "Show", "length": 0.5, "wrap": "Once",
///  "tracks": [{"path": "Panel", "property": "localScale.x", "curve": [[0, 0], [0.5, 1]]}],
///  "events": [{"time": 0.25, "name": "OnShown"}]}
/// "wrap" is Once (default), Loop, PingPong or ClampForever; "path" may be left out for the
/// animated object itself; event times lie within the length. `source` names the data in error messages (a
/// file name).
[[nodiscard]] AnimationClip ReadAnimationClip(const nlohmann::json& json, std::string_view source);

} // namespace Engine
