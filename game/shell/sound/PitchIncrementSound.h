#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationCurveJson.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Sound {

/// The buy-progress source: each play sounds a little higher than the last, up to the end pitch,
/// until Reset.
class PitchIncrementSound {
public:
    [[nodiscard]] Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }

    /// `clip` once at `volume`, then the pitch moves on (CalculateIncrementPitch).
    void PlayIncrementPitch(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// The progress grows by (end - start) x speed x this frame's duration, kept in [0, 1]; the
    /// pitch becomes start + (end - start) x curve(progress).
    void CalculateIncrementPitch();
    /// Progress 0 and the start pitch.
    void Reset();

    /// The progress, in [0, 1].
    [[nodiscard]] float CurrentTime() const { return _currentTime; }

    template <class V>
    void Fields(V& v) {
        v("_startPitch", _startPitch);
        v("_endPitch", _endPitch);
        v("_speed", _speed);
        v("_animationCurve", _animationCurve);
    }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _startPitch = 1.0f;
    float _endPitch = 1.0f;
    float _speed = 1.0f;
    Engine::AnimationCurve _animationCurve;
    float _currentTime = 0.0f;
};

} // namespace Sound
