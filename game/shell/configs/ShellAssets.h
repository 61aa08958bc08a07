#pragma once

namespace Engine {
class Assets;
}

namespace Core::Configs {

/// Declares the configuration kinds of the game shell: level lists, levels, fight modes, level
/// contexts, progression, visual settings and fog, player contexts, heroes, the SDK, the loading
/// screen's look and the composition root's own asset.
void RegisterShellAssets(Engine::Assets& assets);

/// Checks what the loader cannot: a playable level list, levels and fights of known kinds, values
/// within their ranges. Throws Engine::AssetError listing every problem, each naming the asset
/// and the field.
void ValidateShellAssets(const Engine::Assets& assets);

} // namespace Core::Configs
