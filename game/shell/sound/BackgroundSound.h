/*
 * Pairs an environment with its music, as one entry of the table that SoundConfigCollection
 * searches by environment.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/environment/TypeEnvironment.h"
#include "game/shell/sound/SoundConfig.h"

namespace Sound {

/// The music of one environment.
struct BackgroundSound {
    // An entry left at this default is found only by a lookup for None.
    Core::Environment::TypeEnvironment TypeEnvironment = Core::Environment::TypeEnvironment::None;
    Engine::AssetRef<Sound::SoundConfig> SoundConfig;

    template <class V>
    void Fields(V& v) {
        v("TypeEnvironment", TypeEnvironment);
        v("SoundConfig", SoundConfig);
    }
};

} // namespace Sound
