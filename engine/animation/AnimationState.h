#pragma once

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/ObjectHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Animation;

/// One clip on an Animation component, with its playback state. A state moves its time while it is
/// enabled (playing) and puts its pose on the objects while its weight is above 0: Play sets both,
/// stopping clears both and puts the time back to 0.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const AnimationClip& Clip() const { return *_clip; }
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& SharedClip() const { return _clip; }
    /// The clip's length in seconds.
    [[nodiscard]] float Length() const { return _clip->Length(); }

    /// True while the state plays (its time moves).
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// How much of its pose the state puts on the objects (0..1); shared out when several are above 0.
    [[nodiscard]] float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight < 0.0f ? 0.0f : weight; }
    /// Seconds into the clip; past the length for looping clips (the pose wraps).
    [[nodiscard]] float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds) { _time = seconds; }
    /// The time as a fraction of the length (0 for a clip without length).
    [[nodiscard]] float NormalizedTime() const;
    void SetNormalizedTime(float fraction) { _time = static_cast<double>(fraction) * Length(); }
    /// Seconds of clip per second of game time; 1 by default.
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Starts as the clip's.
    [[nodiscard]] WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

private:
    friend class Animation;

    struct Channel {
        int index;
        const AnimationCurve* curve;
    };
    struct Binding {
        ObjectHandle object;
        std::string property;
        std::unique_ptr<AnimatedProperty> writer;
        std::vector<Channel> channels;
    };

    /// The time the pose is taken at, after wrapping.
    [[nodiscard]] double SampleTime() const;
    /// Stops: not playing, no weight, time 0.
    void Reset();

    std::string _name;
    std::shared_ptr<const AnimationClip> _clip;
    bool _enabled = false;
    float _weight = 0.0f;
    double _time = 0.0;
    float _speed = 1.0f;
    WrapMode _wrapMode;
    bool _endsNow = false; // a once clip that reached its end this update

    std::vector<Binding> _bindings;
    bool _bound = false;
    bool _warned = false;
};

} // namespace Engine
