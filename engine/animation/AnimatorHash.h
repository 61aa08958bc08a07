#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The number an animator knows a parameter or state name by (32-bit FNV-1a), for callers that
/// look a name up every frame: compute it once, then pass the number.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Engine
