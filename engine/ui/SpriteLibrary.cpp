/*
 * Keeps the process-wide table of sprite looks and a cache of the images painted from them. Load
 * checks all sheets for clashing names, then clears the table and refills it through AddSheet,
 * which also passes each size to SpriteRegistry. Drawing code finds a look by name or by sheet
 * index and asks Image for a texture, which SpriteRasterizer paints on the first request for that
 * name and size.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/ui/SpriteRasterizer.h"
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace Engine {

namespace {

constexpr int MinImageSide = 8;
constexpr int MaxImageSide = 512;

// `sheets` holds names in sheet order and `looks` holds the data, so an index is resolved in two
// steps. `images` is keyed by name, width and height. The `std::less<>` comparators allow lookup
// by string_view without building a string.
struct Library {
    std::map<std::string, SpriteLook, std::less<>> looks;
    std::map<std::string, std::vector<std::string>, std::less<>> sheets;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture2D>> images;
    std::set<std::string, std::less<>> reported;
};

// Built on first use, so it does not depend on the order in which other statics are initialised.
Library& Get() {
    static Library library;
    return library;
}

// Doubles from 8 until the drawn length is covered: 100 gives 128, and 600 stops at 512. Zero,
// negative and NaN lengths give 8.
int ImageSide(float drawn) {
    int side = MinImageSide;
    while (side < MaxImageSide && static_cast<float>(side) < drawn) {
        side *= 2;
    }
    return side;
}

// Drops the sprite's images at every size. Holders of a shared pointer keep the old texture until
// they ask again.
void Forget(Library& library, const std::string& name) {
    std::erase_if(library.images, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
}

} // namespace

void SpriteLibrary::RegisterAssetKind(Assets& assets) {
    assets.RegisterKind<SpriteSheet>(AssetKind);
}

void SpriteLibrary::Load(const Assets& assets) {
    std::map<std::string, std::string> owner; // sprite name -> sheet
    std::vector<std::string> problems;
    const std::vector<std::string> names = assets.Names<SpriteSheet>();
    for (const std::string& sheetName : names) {
        const SpriteSheet& sheet = assets.Get<SpriteSheet>(sheetName);
        for (size_t i = 0; i < sheet.sprites.size(); ++i) {
            const std::string& sprite = sheet.sprites[i].name;
            // emplace keeps the first owner on a clash, so `it->second` names the earlier sheet. A
            // name repeated within one sheet is reported as well.
            auto [it, added] = owner.emplace(sprite, sheetName);
            if (!added) {
                problems.push_back(std::string(AssetKind) + "/" + sheetName + ".json: sprites[" +
                                   std::to_string(i) + "].name: the sprite \"" + sprite +
                                   "\" is already defined in the sheet \"" + it->second + "\"");
            }
        }
    }
    // All clashes are gathered into one error, thrown before Clear so that the previous library
    // survives a failed load.
    if (!problems.empty()) {
        throw AssetError(problems);
    }
    Clear();
    for (const std::string& sheetName : names) {
        AddSheet(sheetName, assets.Get<SpriteSheet>(sheetName));
    }
}

void SpriteLibrary::AddSheet(const std::string& sheetName, const SpriteSheet& sheet) {
    Library& library = Get();
    std::vector<std::string>& order = library.sheets[sheetName];
    order.clear();
    for (const SpriteLook& look : sheet.sprites) {
        order.push_back(look.name);
        // Cached images are found by name alone, so without this the replaced look would go on
        // being drawn with its old picture.
        Forget(library, look.name);
        library.reported.erase(look.name);
        library.looks.insert_or_assign(look.name, look);
        SpriteRegistry::Register(look.name, look.size);
    }
}

const SpriteLook* SpriteLibrary::Find(std::string_view name) {
    Library& library = Get();
    auto it = library.looks.find(name);
    // The pointer leads into the map: adding other sprites leaves it valid, replacing this one
    // changes what it shows, and Clear makes it dangle.
    return it != library.looks.end() ? &it->second : nullptr;
}

const SpriteLook* SpriteLibrary::FindInSheet(std::string_view sheet, int index) {
    Library& library = Get();
    auto it = library.sheets.find(sheet.empty() ? std::string_view(DefaultSheet) : sheet);
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (it == library.sheets.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) {
        return nullptr;
    }
    return Find(it->second[static_cast<size_t>(index)]);
}

const SpriteLook* SpriteLibrary::FindInline(const TextRun& run, std::string_view sheet) {
    // The run's text carries the sprite's name; when it is empty, the index counts instead.
    return run.text.empty() ? FindInSheet(sheet, run.spriteIndex) : Find(run.text);
}

float SpriteLibrary::InlineAspect(const TextRun& run, std::string_view sheet) {
    if (const SpriteLook* look = FindInline(run, sheet)) {
        return look->size.x / look->size.y;
    }
    auto sprite = SpriteRegistry::Find(run.text);
    return sprite && sprite->pixelSize.x > 0.0f && sprite->pixelSize.y > 0.0f
               ? sprite->pixelSize.x / sprite->pixelSize.y
               : 1.0f;
}

std::shared_ptr<Texture2D> SpriteLibrary::Image(const SpriteLook& look, Vector2 drawnSize) {
    Library& library = Get();
    // Rounding lets nearby sizes share a texture: 100 x 30 and 120 x 20 both use the 128 x 32
    // image. The sides are rounded separately, so the image's proportions can differ from the
    // drawn ones.
    const int width = ImageSide(drawnSize.x);
    const int height = ImageSide(drawnSize.y);
    auto key = std::make_tuple(look.name, width, height);
    auto it = library.images.find(key);
    if (it == library.images.end()) {
        it = library.images.emplace(key, SpriteRasterizer::Rasterize(look, width, height)).first;
    }
    return it->second;
}

const std::shared_ptr<Texture2D>& SpriteLibrary::PlaceholderImage() {
    // Held outside the Library, so Clear does not drop it.
    static const std::shared_ptr<Texture2D> placeholder = SpriteRasterizer::Placeholder();
    return placeholder;
}

bool SpriteLibrary::ReportMissing(std::string_view name) {
    Library& library = Get();
    if (library.reported.contains(name)) {
        return false;
    }
    library.reported.emplace(name);
    Debug::LogWarning("Sprite '" + std::string(name) +
                      "' has no look in the sprite assets: it is drawn as a placeholder");
    return true;
}

void SpriteLibrary::Clear() {
    Library& library = Get();
    library.looks.clear();
    library.sheets.clear();
    library.images.clear();
    library.reported.clear();
}

} // namespace Engine
