#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Sound {

/// The footsteps' source: every play takes a fresh random pitch around the default one.
class PitchRandomSound {
public:
    [[nodiscard]] Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    void SetAudioSource(Engine::AudioSource* source) { _audioSource = source; }

    /// A new pitch (CalculateRandomPitch), then `clip` once at `volume`.
    void PlayRandomPitch(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    /// The pitch becomes the default plus a random offset in [start, end], both included.
    void CalculateRandomPitch();
    /// The pitch becomes the default.
    void Reset();

    template <class V>
    void Fields(V& v) {
        v("_defaultPitch", _defaultPitch);
        v("_startPitch", _startPitch);
        v("_endPitch", _endPitch);
    }

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _defaultPitch = 1.0f;
    float _startPitch = 0.0f;
    float _endPitch = 0.0f;
};

} // namespace Sound
