#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/sound/PitchIncrementSound.h"
#include "game/shell/sound/PitchRandomSound.h"
#include "game/shell/sound/SoundConfigCollection.h"

namespace Sound {

/// What the scene sets on the sound manager (assets/config/sound-managers): its sound table, how
/// its two repeating sounds change pitch, and how many effect sources it starts with.
struct SoundManagerSettings {
    Engine::AssetRef<SoundConfigCollection> SoundCollection;
    PitchIncrementSound PitchIncrement;
    PitchRandomSound PitchRandom;
    int EffectSources = 4;

    template <class V>
    void Fields(V& v) {
        v("_soundCollection", SoundCollection);
        v("_pitchIncrementSound", PitchIncrement);
        v("_pitchRandomSound", PitchRandom);
        v("_effectSources", EffectSources);
    }
};

} // namespace Sound
