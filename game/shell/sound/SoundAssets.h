#pragma once

namespace Engine {
class Assets;
}

namespace Sound {

/// Declares the sound manager's configuration kinds: sound-configs (typed: SoundConfig,
/// MultiSoundConfig), sound-collections and sound-managers. The clips themselves are the engine's
/// sound assets (SoundLibrary).
void RegisterSoundAssets(Engine::Assets& assets);

} // namespace Sound
