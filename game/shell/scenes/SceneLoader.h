#pragma once

#include "engine/async/Task.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Core::Bootstrap {
class SceneBootstrap;
}

namespace Core::Scenes {

/// Loads gameplay scenes additively and remembers the one loaded last.
class SceneLoader {
public:
    /// Loads `name`, unloads the gameplay scene loaded before it, and yields the new scene's
    /// SceneBootstrap: that of the first root object carrying one, or null. Throws when the load fails.
    static Engine::Task<Bootstrap::SceneBootstrap*> LoadScene(std::string name);
    /// Unloads `name`, or the gameplay scene loaded last when `name` is empty; completes at once
    /// when there is nothing to unload. The remembered name is not changed.
    static Engine::Task<void> UnloadScene(std::string name);
    /// Loads a copy of `name` additively; throws when the load fails.
    static Engine::Task<Engine::Scene*> LoadSceneAdditive(std::string name);

    /// The gameplay scene loaded last; empty until the first one has loaded.
    [[nodiscard]] static const std::string& NameActiveScene();
    /// That scene while it is loaded, else null.
    [[nodiscard]] static Engine::Scene* Scene();

    /// Forgets the scene loaded last (a new runtime starts).
    static void Reset();
};

} // namespace Core::Scenes
