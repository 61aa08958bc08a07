#pragma once

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scene;
class SceneManager;

/// Gives a scene its own container, a child of the application container. Put one on a root
/// object of the scene and add its installers in the scene's builder: when the scene has been
/// built, the installers run in order, then every object of the scene is injected, then wakes.
class SceneContext : public Component {
public:
    using Installer = std::function<void(DiContainer&)>;

    void AddInstaller(Installer installer) { _installers.push_back(std::move(installer)); }
    /// The scene's container (made on first use).
    [[nodiscard]] DiContainer& Container();

    /// The context among the roots of `scene`, or nullptr.
    [[nodiscard]] static SceneContext* Find(const Scene& scene);
    /// The container objects of `scene` are injected from: its context's, else the application one.
    [[nodiscard]] static DiContainer& ContainerFor(const Scene& scene);

    /// Runs the installers (once) and makes the NonLazy singles.
    void Install();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<DiContainer> _container;
    std::vector<Installer> _installers;
    bool _installed = false;
};

/// Makes the scene manager inject every freshly built scene from its context's container.
void InstallSceneInjection(SceneManager& scenes);

} // namespace Engine
