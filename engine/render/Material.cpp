/*
 * Holds the shared default material and the lookups of named float properties, including the alpha
 * that DrawColor applies.
 */
#include "engine/render/Material.h"

namespace Engine {

Material::Material(std::string name, Color color) : _name(std::move(name)), _color(color) {}

const std::shared_ptr<Material>& Material::Default() {
    // One instance serves every caller, so changing it changes all that use it.
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Default-Material");
    return material;
}

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it != _floats.end() ? it->second : 0.0f;
}

Color Material::DrawColor() const {
    Color c = _color;
    if (auto it = _floats.find("_Alpha"); it != _floats.end()) {
        // A colour alpha of 0.5 with "_Alpha" 0.5 draws at 0.25.
        c.a *= Mathf::Clamp01(it->second);
    }
    return c;
}

} // namespace Engine
