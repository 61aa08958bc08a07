#include "engine/render/TextureHandles.h"

#include <unordered_map>

namespace Engine {

namespace {
std::unordered_map<uint64_t, std::weak_ptr<Texture>>& Table() {
    static std::unordered_map<uint64_t, std::weak_ptr<Texture>> table;
    return table;
}
} // namespace

uint64_t TextureHandles::Publish(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        return 0;
    }
    auto& table = Table();
    // Dropping the dead entries here keeps the table as small as the live textures.
    std::erase_if(table, [](const auto& entry) { return entry.second.expired(); });
    table[texture->Id()] = texture;
    return texture->Id();
}

std::shared_ptr<Texture> TextureHandles::Find(uint64_t handle) {
    auto& table = Table();
    auto it = table.find(handle);
    return it != table.end() ? it->second.lock() : nullptr;
}

void TextureHandles::Clear() {
    Table().clear();
}

} // namespace Engine
