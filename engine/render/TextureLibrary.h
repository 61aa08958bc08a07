#pragma once

#include "engine/render/Texture2D.h"
#include "engine/render/TextureLook.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Assets;

/// The named textures of 3D materials, painted from the texture assets when they load. Materials
/// share these images: a texture offset is the material's, not the image's.
///
/// Usage:
///     TextureLibrary::RegisterAssetKind(assets);   // before the assets load
///     TextureLibrary::Load(assets);                // after
///     material.SetMainTexture(TextureLibrary::Get("SpeedStrip"));
class TextureLibrary {
public:
    /// The asset folder: assets/config/textures/<name>.json, each file one TextureLook.
    static constexpr const char* AssetKind = "textures";

    /// Declares the texture looks as an asset kind (before the assets load).
    static void RegisterAssetKind(Assets& assets);
    /// Replaces the library with a texture for every texture asset of the loaded `assets`.
    static void Load(const Assets& assets);
    /// Paints one texture (replacing one of the same name).
    static void Add(const std::string& name, const TextureLook& look);

    /// The texture called `name`, or null.
    [[nodiscard]] static std::shared_ptr<Texture2D> Find(std::string_view name);
    /// The texture called `name`; a magenta checkerboard, with one warning per name, when there is none.
    [[nodiscard]] static std::shared_ptr<Texture2D> Get(std::string_view name);
    /// The names, in order.
    [[nodiscard]] static std::vector<std::string> Names();

    /// Forgets the textures and warnings.
    static void Clear();
};

} // namespace Engine
