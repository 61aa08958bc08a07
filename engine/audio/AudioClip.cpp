/*
 * Builds mono clips by synthesising sounds and summing them sample by sample. Compose lets the mix
 * grow to fit its layers, while ComposeLoop folds them into a fixed length; FromScore turns tracks
 * into layers and hands them to one of these two. The layers of a mix are made at the clip's own
 * rate, so adding needs no resampling.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The frequency is kept at 1 or more, so Length never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _frequency(std::max(frequency, 1)) {}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_frequency);
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const SoundDescription& sound,
                                                 int frequency) {
    frequency = std::max(frequency, 1);
    return std::make_shared<AudioClip>(std::move(name), SynthesizeSamples(sound, frequency), frequency);
}

std::shared_ptr<AudioClip> AudioClip::Compose(std::string name, const std::vector<SoundLayer>& layers,
                                              int frequency) {
    frequency = std::max(frequency, 1);
    std::vector<float> mix;
    for (const SoundLayer& layer : layers) {
        std::vector<float> samples = SynthesizeSamples(layer.sound, frequency);
        auto offset =
            static_cast<size_t>(std::llround(std::max(layer.start, 0.0f) * static_cast<double>(frequency)));
        // The mix only grows, so layers may come in any order: at 44100 Hz a start of 0.5 s gives
        // offset 22050, and 1000 samples then need 23050.
        if (mix.size() < offset + samples.size()) {
            mix.resize(offset + samples.size(), 0.0f);
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            mix[offset + i] += samples[i];
        }
    }
    // Clamped once after the sums: 0.8 + 0.5 - 0.4 gives 0.9, where clamping at each step would
    // give 0.6.
    for (float& s : mix) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(mix), frequency);
}

std::shared_ptr<AudioClip> AudioClip::ComposeLoop(std::string name, const std::vector<SoundLayer>& layers,
                                                  float lengthSeconds, int frequency) {
    frequency = std::max(frequency, 1);
    // At least one sample, so the modulo below never has a zero divisor.
    const auto length = std::max<size_t>(
        static_cast<size_t>(std::llround(std::max(lengthSeconds, 0.0f) * double(frequency))), 1);
    std::vector<float> mix(length, 0.0f);
    for (const SoundLayer& layer : layers) {
        std::vector<float> samples = SynthesizeSamples(layer.sound, frequency);
        auto offset =
            static_cast<size_t>(std::llround(std::max(layer.start, 0.0f) * static_cast<double>(frequency)));
        for (size_t i = 0; i < samples.size(); ++i) {
            // With length 100 and offset 90, sample 15 lands on 5; a layer that starts past the
            // end wraps too.
            mix[(offset + i) % length] += samples[i];
        }
    }
    for (float& s : mix) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(mix), frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromScore(std::string name, const SoundScore& score, int frequency) {
    std::vector<SoundLayer> layers;
    for (const ScoreTrack& track : score.tracks) {
        std::vector<SoundLayer> notes = ScoreTrackLayers(track, score.tempo);
        layers.insert(layers.end(), notes.begin(), notes.end());
    }
    if (score.loop) {
        return ComposeLoop(std::move(name), layers, ScoreLength(score), frequency);
    }
    return Compose(std::move(name), layers, frequency);
}

} // namespace Engine
