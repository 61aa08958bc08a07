/*
 * Registers the sound configuration kinds with the asset system under the names their data uses.
 */
#include "game/shell/sound/SoundAssets.h"

#include "engine/assets/Assets.h"
#include "game/shell/sound/MultiSoundConfig.h"
#include "game/shell/sound/SoundConfig.h"
#include "game/shell/sound/SoundConfigCollection.h"
#include "game/shell/sound/SoundManagerSettings.h"

namespace Sound {

void RegisterSoundAssets(Engine::Assets& assets) {
    assets.RegisterKind<SoundConfig>("sound-configs");
    assets.RegisterType<SoundConfig, SoundConfig>("SoundConfig");
    // Registered under the base type's kind, so a plain SoundConfig reference can also name a
    // repeating sound.
    assets.RegisterType<SoundConfig, MultiSoundConfig>("MultiSoundConfig");
    assets.RegisterKind<SoundConfigCollection>("sound-collections");
    assets.RegisterKind<SoundManagerSettings>("sound-managers");
}

} // namespace Sound
