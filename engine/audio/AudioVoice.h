#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Engine {

/// One clip being played: where it is and how loud. The mixer's arithmetic works on voices.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0; ///< in samples of the clip
    float volume = 1.0f;   ///< this voice's own scale
    bool loop = false;
};

/// Adds `frames` output samples of `voice` to `out` (at `outputRate`, times `gain` and the voice's
/// volume), resampling the clip by linear interpolation with the speed `pitch` (1 as recorded,
/// 2 an octave up and twice as fast), then moves the voice on. A looping voice wraps to its
/// start; any other ends once it has passed its last sample. With `out` null the voice only
/// moves on, by exactly the same amount. Returns false when the voice has ended.
bool MixVoice(AudioVoice& voice, float* out, int frames, int outputRate, float gain, float pitch);

} // namespace Engine
