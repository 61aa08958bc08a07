/*
 * Resamples one voice into a mix buffer and moves its position on. The new position follows from
 * the block's start and frame count, whether or not anything was written, so a silent run ends a
 * voice in the same block as an audible one.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool MixVoice(AudioVoice& voice, float* out, int frames, int outputRate, float gain, float pitch) {
    if (!voice.clip || voice.clip->SampleCount() == 0) {
        return false;
    }
    const std::vector<float>& samples = voice.clip->Samples();
    const auto count = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip into 44100 Hz output at pitch 1 steps by
    // 0.5. Pitch 0 holds the voice in place.
    const double step =
        std::max(pitch, 0.0f) * voice.clip->Frequency() / static_cast<double>(std::max(outputRate, 1));
    const double start = voice.position;
    frames = std::max(frames, 0);

    if (out != nullptr) {
        const float k = gain * voice.volume;
        for (int i = 0; i < frames; ++i) {
            // Positions come from the start of the block, not a running sum, so a block mixed and
            // a block skipped land on the same sample.
            double p = start + step * i;
            if (voice.loop) {
                p = std::fmod(p, count);
            } else if (p >= count) {
                break;
            }
            auto index = static_cast<size_t>(p);
            float frac = static_cast<float>(p - static_cast<double>(index));
            float a = samples[index];
            // The last sample has no successor, so a loop blends into its first sample and any
            // other voice into silence.
            float b = index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
            out[i] += (a + (b - a) * frac) * k;
        }
    }

    double end = start + step * frames;
    if (voice.loop) {
        voice.position = std::fmod(end, count);
        return true;
    }
    voice.position = end;
    return end < count;
}

} // namespace Engine
