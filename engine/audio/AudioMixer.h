#pragma once

#include "engine/audio/AudioLogEntry.h"

#include <cstdint>
#include <vector>

namespace Engine {

class AudioSource;

/// Mixes every enabled audio source into one mono float stream. The runtime owns one and moves it
/// on at the start of each frame by the frame's real time; a backend with an audio device turns
/// the output on and sends what was mixed to the device. Without a device the sources move on
/// the same way and nothing is summed.
class AudioMixer {
public:
    static constexpr int DefaultOutputRate = 48000;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The runtime's mixer (the most recently made one that still lives).
    [[nodiscard]] static AudioMixer& Current();
    [[nodiscard]] static bool Exists();

    /// Moves every source on by `seconds`, mixing into the output when it is on. Fractions of a
    /// sample carry over to the next call, so the stream never drifts from the clock.
    void Advance(double seconds);
    /// Mixes `frames` samples of every source into `out` (overwritten, then kept in [-1, 1]) and
    /// moves them on; with `out` null the sources only move on.
    void Mix(float* out, int frames);

    /// Samples per second of the output.
    [[nodiscard]] int OutputRate() const { return _outputRate; }
    void SetOutputRate(int samplesPerSecond);
    [[nodiscard]] bool OutputEnabled() const { return _outputEnabled; }
    /// On: Advance keeps what it mixes (at most a second) until TakeOutput.
    void SetOutputEnabled(bool enabled);
    /// The samples mixed since the last call.
    [[nodiscard]] std::vector<float> TakeOutput();

    /// Scales everything, in [0, 1].
    [[nodiscard]] float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume);

    /// Every start and stop of its sources, oldest first: the last MaxLogEntries of them.
    static constexpr size_t MaxLogEntries = 4096;
    [[nodiscard]] const std::vector<AudioLogEntry>& Log() const { return _log; }
    void ClearLog() { _log.clear(); }
    /// Sources report their starts and stops here.
    void Record(AudioLogEntry entry);

    [[nodiscard]] const std::vector<AudioSource*>& Sources() const { return _sources; }
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    std::vector<AudioSource*> _sources;
    std::vector<float> _output;
    std::vector<float> _block;
    std::vector<AudioLogEntry> _log;
    AudioMixer* _previous = nullptr;
    double _elapsed = 0.0;
    int64_t _framesDone = 0;
    int _outputRate = DefaultOutputRate;
    float _masterVolume = 1.0f;
    bool _outputEnabled = false;
};

} // namespace Engine
