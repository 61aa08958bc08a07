/*
 * Holds one program-wide table of painted textures by name, plus the set of missing names already
 * warned about. Load empties both and paints each look in the assets; Get then serves from the
 * table and falls back to a shared placeholder.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/render/TexturePainter.h"

#include <map>
#include <set>

namespace Engine {

namespace {
struct Library {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::set<std::string, std::less<>> reported;
};

Library& State() {
    static Library library;
    return library;
}

// Painted on first use and kept apart from the table, so Clear does not drop it and each missing
// name gets the same image.
const std::shared_ptr<Texture2D>& Placeholder() {
    static const std::shared_ptr<Texture2D> placeholder = TexturePainter::Paint(
        {TexturePattern::Checker, {1, 0, 1, 1}, {0, 0, 0, 1}, 8, 0.5f, {64, 64}}, "MissingTexture");
    return placeholder;
}
} // namespace

void TextureLibrary::RegisterAssetKind(Assets& assets) {
    assets.RegisterKind<TextureLook>(AssetKind);
}

void TextureLibrary::Load(const Assets& assets) {
    Clear();
    for (const std::string& name : assets.Names<TextureLook>()) {
        Add(name, assets.Get<TextureLook>(name));
    }
}

void TextureLibrary::Add(const std::string& name, const TextureLook& look) {
    Library& library = State();
    // Replaces the table's pointer, not the image: whoever holds the old texture keeps it.
    library.textures.insert_or_assign(name, TexturePainter::Paint(look, name));
    library.reported.erase(name);
}

std::shared_ptr<Texture2D> TextureLibrary::Find(std::string_view name) {
    Library& library = State();
    auto it = library.textures.find(name);
    return it != library.textures.end() ? it->second : nullptr;
}

std::shared_ptr<Texture2D> TextureLibrary::Get(std::string_view name) {
    if (auto texture = Find(name)) {
        return texture;
    }
    Library& library = State();
    // Get may be called repeatedly for the same name, so the set limits the log to one warning
    // until Clear or Add forgets it.
    if (!library.reported.contains(name)) {
        library.reported.emplace(name);
        Debug::LogWarning("Texture '" + std::string(name) +
                          "' has no look in the texture assets: it is drawn as a placeholder");
    }
    return Placeholder();
}

std::vector<std::string> TextureLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& entry : State().textures) {
        names.push_back(entry.first);
    }
    return names;
}

void TextureLibrary::Clear() {
    Library& library = State();
    library.textures.clear();
    library.reported.clear();
}

} // namespace Engine
