#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLogEntry.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Plays clips: one assigned clip (Play, Stop, loop) plus any number of one-shots mixed over it.
/// Sound moves on with the frame's real time, device or not, so headless runs keep the same
/// timing in silence. Disabling the source stops everything it plays. Starts and stops are
/// written into the mixer's log.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Assigns the clip Play starts; what is playing stops.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Plays the assigned clip from its start (again, when it already plays). Nothing happens
    /// without a clip or while the source is not active and enabled.
    void Play();
    /// Stops the assigned clip and every one-shot.
    void Stop();
    /// Plays `clip` once, mixed with whatever the source plays, at `volumeScale` times the
    /// source's volume and at the source's pitch; the assigned clip is not changed.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    /// True while the assigned clip or any one-shot is playing.
    [[nodiscard]] bool IsPlaying() const { return _playing || !_oneShots.empty(); }

    /// In [0, 1].
    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback speed, in [0, 3]: 1 as recorded, 2 an octave higher and twice as fast.
    [[nodiscard]] float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// A muted source keeps playing, silently.
    [[nodiscard]] bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    /// Plays the assigned clip when the source is enabled.
    [[nodiscard]] bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Seconds into the assigned clip (0 when it is not playing).
    [[nodiscard]] float Time() const;
    /// Moves the playing assigned clip to `seconds` (kept inside the clip); nothing when stopped.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;
    /// Adds this source's sound to `out` (null: only moves on) and drops what has ended.
    void MixInto(float* out, int frames, int outputRate, float masterVolume);
    void Unregister();
    /// Writes a start or stop into the mixer's log.
    void Record(AudioLogKind kind, std::string clip, float volume) const;

    std::shared_ptr<AudioClip> _clip;
    AudioVoice _main;
    bool _playing = false;
    std::vector<AudioVoice> _oneShots;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _registered = false;
};

} // namespace Engine
