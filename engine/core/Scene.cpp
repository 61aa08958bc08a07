/*
 * Gives read access to the root objects a scene owns, handing out plain pointers that do not carry
 * ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int handle, bool persistent)
    : _name(std::move(name)), _handle(handle), _persistent(persistent) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // The list is a copy, so a caller can destroy or move roots while walking it.
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

} // namespace Engine
