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

/// A named moment of a clip (seconds from its start). An Animator playing the clip delivers it to the
/// handlers registered for that name, once each time its time passes the moment.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

/// A clip as data: a name, a length in seconds, how it wraps, its tracks and its events. Clips are
/// shared between the objects that play them and are not changed while they play.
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

    /// Adds an event at `time` seconds, after any event at the same time.
    void AddEvent(float time, std::string name);
    /// The events in time order.
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    std::string _name;
    float _length;
    WrapMode _wrapMode;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

} // namespace Engine
