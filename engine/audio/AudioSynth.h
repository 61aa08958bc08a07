#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Loudness over a sound's life: rises to full over `attack`, falls to `sustain` over `decay`,
/// holds, and fades to silence over the last `release` seconds of the sound (the whole sound when
/// it is shorter).
struct Envelope {
    float attack = 0.01f;  ///< seconds
    float decay = 0.05f;   ///< seconds
    float sustain = 0.8f;  ///< level in [0, 1]
    float release = 0.05f; ///< seconds, ending with the sound
};

/// A synthesised sound: one waveform, its pitch (optionally gliding to another), a length, an
/// envelope and a volume.
struct SoundDescription {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;  ///< Hz at the start
    float endFrequency = 0.0f; ///< Hz at the end, gliding linearly; 0 keeps `frequency`
    float length = 0.2f;       ///< seconds
    Envelope envelope;
    float volume = 1.0f; ///< in [0, 1]
};

/// A sound placed `start` seconds into a composition.
struct SoundLayer {
    float start = 0.0f;
    SoundDescription sound;
};

/// The envelope's level at `time` seconds into a sound `length` seconds long, in [0, 1]:
/// 0 before the start and from the end on. The release multiplies the rest of the envelope.
[[nodiscard]] float EnvelopeLevel(const Envelope& envelope, float time, float length);

/// One period of a waveform at `phase` in [0, 1): sine, square (+1 then -1), triangle (0 up to
/// +1 at a quarter, down to -1 at three quarters) and saw (-1 rising to +1). Noise ignores the
/// phase and draws from `noiseState`.
[[nodiscard]] float WaveformSample(Waveform waveform, float phase, uint32_t& noiseState);

/// The samples of `sound` at `sampleRate`, mono, each in [-1, 1]; bad values are brought into
/// range (no negative length, pitch or volume).
[[nodiscard]] std::vector<float> SynthesizeSamples(const SoundDescription& sound, int sampleRate);

} // namespace Engine
