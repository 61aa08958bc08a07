/*
 * Turns a SoundDescription into mono samples. SynthesizeSamples clamps the description, then
 * advances a phase sample by sample and scales what WaveformSample returns by EnvelopeLevel and
 * the volume. The noise state belongs to the caller and starts from a fixed seed on each
 * synthesis, so equal descriptions give equal samples.
 */
#include "engine/audio/AudioSynth.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float EnvelopeLevel(const Envelope& envelope, float time, float length) {
    if (time < 0.0f || time >= length) {
        return 0.0f;
    }
    const float attack = std::max(envelope.attack, 0.0f);
    const float decay = std::max(envelope.decay, 0.0f);
    const float sustain = Mathf::Clamp01(envelope.sustain);
    const float release = std::max(envelope.release, 0.0f);

    // The strict comparisons also keep zero times from dividing: with attack 0, no t enters the
    // first branch. With attack 0.01, decay 0.05 and sustain 0.8, t = 0.035 is halfway down the
    // decay and gives 0.9.
    auto held = [&](float t) {
        if (t < attack) {
            return t / attack;
        }
        if (t < attack + decay) {
            return 1.0f - (1.0f - sustain) * (t - attack) / decay;
        }
        return sustain;
    };
    // The release scales whatever the envelope is doing, so a sound shorter than its release
    // still rises through its attack while it fades.
    const float span = std::min(release, length);
    const float fade = span > 0.0f ? std::min(1.0f, (length - time) / span) : 1.0f;
    return held(time) * fade;
}

float WaveformSample(Waveform waveform, float phase, uint32_t& noiseState) {
    // Matters even for a phase kept below 1: a double just under 1 can round up to 1.0f in the
    // caller's cast, and this takes it back to 0.
    phase -= std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return std::sin(2.0f * Mathf::PI * phase);
    case Waveform::Square:
        return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
        if (phase < 0.25f) {
            return 4.0f * phase;
        }
        if (phase < 0.75f) {
            return 2.0f - 4.0f * phase;
        }
        return 4.0f * phase - 4.0f;
    case Waveform::Saw:
        return 2.0f * phase - 1.0f;
    case Waveform::Noise:
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        // The top 24 bits fit a float exactly; 0 to 2^24 - 1 over 2^23, less 1, lies in [-1, 1).
        return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

std::vector<float> SynthesizeSamples(const SoundDescription& sound, int sampleRate) {
    sampleRate = std::max(sampleRate, 1);
    const float length = std::max(sound.length, 0.0f);
    const auto count = static_cast<size_t>(std::llround(static_cast<double>(length) * sampleRate));
    const float volume = Mathf::Clamp01(sound.volume);
    const float start = std::max(sound.frequency, 0.0f);
    const float end = sound.endFrequency > 0.0f ? sound.endFrequency : start;

    std::vector<float> samples(count);
    uint32_t noise = 0x2545F491u;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        float frequency =
            count > 1 ? start + (end - start) * static_cast<float>(i) / static_cast<float>(count - 1) : start;
        float value = WaveformSample(sound.waveform, static_cast<float>(phase), noise);
        samples[i] = value * EnvelopeLevel(sound.envelope, t, length) * volume;
        // Summing per-sample steps keeps the wave continuous while the frequency glides.
        phase += static_cast<double>(frequency) / sampleRate;
        phase -= std::floor(phase);
    }
    return samples;
}

} // namespace Engine
