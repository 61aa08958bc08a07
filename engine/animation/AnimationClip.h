#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/WrapMode.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One curve of a clip: a property channel ("localPosition.x", "alpha") of the object found at
/// `path` under the animated object ('/'-separated names; empty for the animated object itself).
struct AnimationTrack {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

/// A clip as data: a name, a length in seconds, how it wraps, and its tracks. Clips are shared
/// between the objects that play them and are not changed while they play.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    /// Animates `property` of the object at `path` with `curve`, replacing an earlier curve there.
    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    void ClearCurves() { _tracks.clear(); }
    [[nodiscard]] const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

private:
    std::string _name;
    float _length;
    WrapMode _wrapMode;
    std::vector<AnimationTrack> _tracks;
};

} // namespace Engine
