/*
 * Maps layer numbers to names and back through one table shared by the whole program, in which an
 * empty string marks a layer without a name.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {
std::array<std::string, LayerMask::LayerCount>& Names() {
    static std::array<std::string, LayerMask::LayerCount> names = {"Default"};
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return {};
    }
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount) {
        return;
    }
    auto& names = Names();
    if (!name.empty()) {
        // Clears the name elsewhere first, so that NameToLayer has a single answer.
        for (auto& existing : names) {
            if (existing == name) {
                existing.clear();
            }
        }
    }
    names[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    auto& names = Names();
    names.fill({});
    names[0] = "Default";
}

} // namespace Engine
