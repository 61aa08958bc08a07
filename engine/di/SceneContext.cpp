/*
 * Ties a container to a scene and feeds the scene's objects from it. The callback set by
 * InstallSceneInjection finds the context, runs its installers, and then injects each root. A
 * scene without a context is injected from the application container.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

DiContainer& SceneContext::Container() {
    if (!_container) {
        // The child keeps a plain pointer to its parent, so the application container must outlive
        // it.
        _container = std::make_unique<DiContainer>(&DiContainer::Application());
    }
    return *_container;
}

void SceneContext::Install() {
    if (_installed) {
        return;
    }
    // Set before the installers run, so an installer that calls Install again returns at once
    // instead of recursing.
    _installed = true;
    DiContainer& container = Container();
    for (auto& installer : _installers) {
        installer(container);
    }
    // Runs after the last installer, so an eager service may depend on bindings from any of them,
    // whatever their order.
    container.ResolveNonLazy();
}

void SceneContext::OnDestroy() {
    _container.reset();
}

SceneContext* SceneContext::Find(const Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (auto* context = root->GetComponent<SceneContext>()) {
            return context;
        }
    }
    return nullptr;
}

// Does not run the installers, so before Install the returned container may still lack the scene's
// bindings.
DiContainer& SceneContext::ContainerFor(const Scene& scene) {
    SceneContext* context = Find(scene);
    return context != nullptr ? context->Container() : DiContainer::Application();
}

void InstallSceneInjection(SceneManager& scenes) {
    scenes.SetSceneInjector([](Scene& scene) {
        SceneContext* context = SceneContext::Find(scene);
        if (context != nullptr) {
            // Must precede Inject, or Construct calls would look for services not yet bound.
            context->Install();
        }
        DiContainer& container = context != nullptr ? context->Container() : DiContainer::Application();
        for (GameObject* root : scene.GetRootGameObjects()) {
            container.Inject(root);
        }
    });
}

} // namespace Engine
