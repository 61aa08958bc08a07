#pragma once

#include "game/shell/sound/SoundConfig.h"

namespace Sound {

/// A sound that repeats while its caller wants it: played at once, then every DelayCall seconds.
class MultiSoundConfig : public SoundConfig {
public:
    [[nodiscard]] float DelayCall() const { return _delayCall; }

    template <class V>
    void Fields(V& v) {
        SoundConfig::Fields(v);
        v("_delayCall", _delayCall);
    }

private:
    float _delayCall = 0.3f;
};

} // namespace Sound
