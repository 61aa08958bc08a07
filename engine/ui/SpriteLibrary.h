#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SpriteLook.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/TextRun.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Assets;

/// The looks of the game's sprites, read from the sprite assets, and the images they are drawn
/// with. Loading also gives SpriteRegistry every sprite's pixel size, so headless layout knows them.
class SpriteLibrary {
public:
    /// The asset folder the sheets live in: assets/config/sprites/<sheet>.json.
    static constexpr const char* AssetKind = "sprites";
    /// The sheet `<sprite=N>` counts in when a text names none.
    static constexpr const char* DefaultSheet = "Default";

    /// Declares the sprite sheets as an asset kind (before the assets load).
    static void RegisterAssetKind(Assets& assets);
    /// Replaces the library with every sheet of the loaded `assets`. Two sheets that name the same
    /// sprite are an AssetError naming both, and nothing changes then.
    static void Load(const Assets& assets);
    /// Adds a sheet (replacing looks of the same names) and registers the sprites' sizes.
    static void AddSheet(const std::string& sheetName, const SpriteSheet& sheet);

    [[nodiscard]] static const SpriteLook* Find(std::string_view name);
    /// The look at `index` in `sheet` (DefaultSheet for ""), or null.
    [[nodiscard]] static const SpriteLook* FindInSheet(std::string_view sheet, int index);

    /// The look an inline sprite of rich text stands for: by name, or by index in `sheet`.
    [[nodiscard]] static const SpriteLook* FindInline(const TextRun& run, std::string_view sheet);
    /// Width over height of an inline sprite: its look's, else its registered size's, else 1.
    [[nodiscard]] static float InlineAspect(const TextRun& run, std::string_view sheet);

    /// The image to draw `look` with over about `drawnSize` pixels: painted on first use at the
    /// power of two at or above each side (8 to 512), then kept.
    [[nodiscard]] static std::shared_ptr<Texture2D> Image(const SpriteLook& look, Vector2 drawnSize);
    /// What a sprite without a look is drawn with.
    [[nodiscard]] static const std::shared_ptr<Texture2D>& PlaceholderImage();
    /// Logs one warning the first time a sprite without a look is drawn; true when it logged.
    static bool ReportMissing(std::string_view name);

    /// Forgets the looks, images and warnings (SpriteRegistry keeps its sizes).
    static void Clear();
};

} // namespace Engine
