/*
 * Keeps one program-wide list of the enabled renderers and gives each renderer a material that
 * stays shared until a private copy is asked for.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
} // namespace

Renderer::Renderer() : _material(Material::Default()) {}

Renderer::~Renderer() {
    Unregister();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Setting a material drops any private copy, so the next GetMaterial call copies the new one.
    _material = material ? std::move(material) : Material::Default();
    _ownsMaterial = false;
}

Material& Renderer::GetMaterial() {
    if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
        _ownsMaterial = true;
    }
    return *_material;
}

const std::vector<Renderer*>& Renderer::ActiveRenderers() {
    return Registry();
}

void Renderer::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void Renderer::OnDisable() {
    Unregister();
}

// Runs on disable and again on destruction; the flag turns the second call into a no-op.
void Renderer::Unregister() {
    if (_registered) {
        auto& list = Registry();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        _registered = false;
    }
}

} // namespace Engine
