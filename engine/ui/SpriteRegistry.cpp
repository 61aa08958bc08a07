/*
 * Keeps one process-wide map from sprite name to pixel size, shared by the static methods and kept
 * until it is cleared or the program ends. Registering a name again overwrites its size.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <map>

namespace Engine {

namespace {
// The transparent `std::less<>` lets a string_view be looked up without building a string first.
std::map<std::string, Vector2, std::less<>>& Sprites() {
    static std::map<std::string, Vector2, std::less<>> sprites;
    return sprites;
}
} // namespace

bool SpriteRegistry::Register(std::string name, Vector2 pixelSize) {
    if (name.empty()) {
        Debug::LogWarning("SpriteRegistry: a sprite needs a name");
        return false;
    }
    // The finite test is needed beside the sign test, because NaN compares false with 0 and would
    // pass it. A side of 0 is accepted.
    if (!std::isfinite(pixelSize.x) || !std::isfinite(pixelSize.y) || pixelSize.x < 0.0f ||
        pixelSize.y < 0.0f) {
        Debug::LogWarning("SpriteRegistry: sprite '" + name + "' has an invalid size " +
                          std::to_string(pixelSize.x) + "x" + std::to_string(pixelSize.y));
        return false;
    }
    Sprites()[std::move(name)] = pixelSize;
    return true;
}

std::optional<Sprite> SpriteRegistry::Find(std::string_view name) {
    auto& sprites = Sprites();
    auto it = sprites.find(name);
    if (it == sprites.end()) {
        return std::nullopt;
    }
    return Sprite{it->first, it->second};
}

bool SpriteRegistry::Contains(std::string_view name) {
    return Sprites().find(name) != Sprites().end();
}
size_t SpriteRegistry::Count() {
    return Sprites().size();
}
void SpriteRegistry::Clear() {
    Sprites().clear();
}

} // namespace Engine
