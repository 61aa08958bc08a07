#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// A named look for a UI graphic (a font material, a grey-out material) with float properties the
/// renderer may read. An empty name is the default look.
struct UiMaterial {
    std::string name;
    std::map<std::string, float> floats;

    [[nodiscard]] bool IsDefault() const { return name.empty(); }
    [[nodiscard]] std::optional<float> GetFloat(const std::string& property) const {
        auto it = floats.find(property);
        return it != floats.end() ? std::optional<float>(it->second) : std::nullopt;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }

    bool operator==(const UiMaterial&) const = default;
};

} // namespace Engine
