/*
 * Shifts an audio source's pitch along a curve with each play, from the start pitch towards the
 * end pitch.
 */
#include "game/shell/sound/PitchIncrementSound.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace Sound {

void PitchIncrementSound::PlayIncrementPitch(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->PlayOneShot(clip, volume);
    }
    // The pitch moves after the play, so the first play after Reset starts at the start pitch.
    CalculateIncrementPitch();
}

void PitchIncrementSound::CalculateIncrementPitch() {
    const float span = _endPitch - _startPitch;
    // With pitches 1 to 2, speed 5 and a frame of 0.02 s, a call adds 1 x 5 x 0.02 = 0.1, so about
    // ten calls reach the end.
    _currentTime = Engine::Mathf::Clamp01(_currentTime + span * (_speed * Engine::Time::DeltaTime()));
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(_startPitch + span * _animationCurve.Evaluate(_currentTime));
    }
}

void PitchIncrementSound::Reset() {
    _currentTime = 0.0f;
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(_startPitch);
    }
}

} // namespace Sound
