/*
 * Plays a clip at a freshly drawn pitch, which is set on the source before the play.
 */
#include "game/shell/sound/PitchRandomSound.h"

#include "engine/core/Random.h"

namespace Sound {

void PitchRandomSound::PlayRandomPitch(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    CalculateRandomPitch();
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->PlayOneShot(clip, volume);
    }
}

void PitchRandomSound::CalculateRandomPitch() {
    Reset();
    if (Engine::AudioSource* source = _audioSource.Get()) {
        // The offset is added to the default, not to the last pitch, so plays do not drift:
        // default 1 with offsets -0.1 to 0.1 stays within 0.9 and 1.1.
        source->SetPitch(_defaultPitch + Engine::Random::Range(_startPitch, _endPitch));
    }
}

void PitchRandomSound::Reset() {
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->SetPitch(_defaultPitch);
    }
}

} // namespace Sound
