/*
 * Plays one main voice with one-shots over it. Play and PlayOneShot only set up voices and log the
 * start; the sound moves on when the mixer calls MixInto. A source must be registered for that,
 * which lasts from OnEnable to OnDisable or destruction. Volume, mute and pitch are read in each
 * MixInto, so a change reaches voices already sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() {
    Unregister();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    _playing = false;
    _main = AudioVoice{};
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) {
        return;
    }
    _main = AudioVoice{_clip, 0.0, 1.0f, _loop};
    _playing = true;
    Record(AudioLogKind::Play, _clip->Name(), _volume);
}

void AudioSource::Stop() {
    if (IsPlaying()) {
        Record(AudioLogKind::Stop, {}, _volume);
    }
    _playing = false;
    _main.position = 0.0;
    _oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // Logged before the clip is moved into the voice, since the pointer is empty afterwards.
    Record(AudioLogKind::PlayOneShot, clip->Name(), std::max(volumeScale, 0.0f));
    _oneShots.push_back(AudioVoice{std::move(clip), 0.0, std::max(volumeScale, 0.0f), false});
}

void AudioSource::Record(AudioLogKind kind, std::string clip, float volume) const {
    if (AudioMixer::Exists()) {
        AudioMixer::Current().Record(
            {Time::FrameCount(), kind, InstanceId(), std::move(clip), volume, _pitch, _mute});
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    _pitch = Mathf::Clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _main.loop = loop;
}

float AudioSource::Time() const {
    if (!_playing || !_main.clip) {
        return 0.0f;
    }
    return static_cast<float>(_main.position / _main.clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!_playing || !_main.clip) {
        return;
    }
    double position = std::max(seconds, 0.0f) * static_cast<double>(_main.clip->Frequency());
    // Stops at the last sample, 44099 for 44100 samples; the inner max gives an empty clip 0
    // instead of -1.
    _main.position = std::min(position, std::max(static_cast<double>(_main.clip->SampleCount()) - 1.0, 0.0));
}

void AudioSource::OnEnable() {
    // If no mixer exists here, the flag stays false and the next enable tries again.
    if (!_registered && AudioMixer::Exists()) {
        AudioMixer::Current().Register(this);
        _registered = true;
    }
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    Unregister();
}

void AudioSource::Unregister() {
    if (_registered) {
        // The mixer may have been destroyed first; the flag is cleared either way.
        if (AudioMixer::Exists()) {
            AudioMixer::Current().Unregister(this);
        }
        _registered = false;
    }
}

void AudioSource::MixInto(float* out, int frames, int outputRate, float masterVolume) {
    const float gain = _mute ? 0.0f : _volume * masterVolume;
    // A muted source still moves on; skipping the sums is only a saving.
    float* target = gain > 0.0f ? out : nullptr;
    if (_playing) {
        _main.loop = _loop;
        if (!MixVoice(_main, target, frames, outputRate, gain, _pitch)) {
            _playing = false;
            _main.position = 0.0;
        }
    }
    // The predicate does the mixing: erase_if calls it once per voice, and a false from MixVoice
    // removes that voice after its last samples.
    std::erase_if(_oneShots, [&](AudioVoice& voice) {
        return !MixVoice(voice, target, frames, outputRate, gain, _pitch);
    });
}

} // namespace Engine
