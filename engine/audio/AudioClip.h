#pragma once

#include "engine/audio/AudioSynth.h"
#include "engine/audio/SoundScore.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

/// A mono sound held as float samples in [-1, 1]. The game ships no recordings: clips are
/// synthesised from descriptions.
class AudioClip {
public:
    static constexpr int DefaultSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int frequency = DefaultSampleRate);

    [[nodiscard]] static std::shared_ptr<AudioClip>
    Synthesize(std::string name, const SoundDescription& sound, int frequency = DefaultSampleRate);
    /// Several sounds mixed at their start times (a jingle, a short loop of music); the clip
    /// lasts until the last one ends, and the mix is kept in [-1, 1].
    [[nodiscard]] static std::shared_ptr<AudioClip>
    Compose(std::string name, const std::vector<SoundLayer>& layers, int frequency = DefaultSampleRate);
    /// The same, cut to exactly `lengthSeconds`: what sounds past the end is mixed in again from
    /// the start, so the clip loops without a seam.
    [[nodiscard]] static std::shared_ptr<AudioClip> ComposeLoop(std::string name,
                                                                const std::vector<SoundLayer>& layers,
                                                                float lengthSeconds,
                                                                int frequency = DefaultSampleRate);
    /// A score's tracks mixed (looped as ComposeLoop when the score loops); throws
    /// std::invalid_argument when its notes cannot be read.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromScore(std::string name, const SoundScore& score,
                                                              int frequency = DefaultSampleRate);

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Seconds.
    [[nodiscard]] float Length() const;
    /// Samples per second.
    [[nodiscard]] int Frequency() const { return _frequency; }
    [[nodiscard]] int Channels() const { return 1; }
    [[nodiscard]] int SampleCount() const { return static_cast<int>(_samples.size()); }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }

    /// Clips made in memory are loaded at once; a loader may mark one as still loading.
    [[nodiscard]] AudioDataLoadState LoadState() const { return _loadState; }
    void SetLoadState(AudioDataLoadState state) { _loadState = state; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _frequency;
    AudioDataLoadState _loadState = AudioDataLoadState::Loaded;
};

} // namespace Engine
