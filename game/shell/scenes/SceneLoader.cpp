/*
 * Swaps gameplay scenes by loading the new one before unloading the old, then recording the new
 * name and handle in variables shared by all calls. Let one LoadScene finish before starting
 * another, since each relies on that record to find the scene to unload.
 */
#include "game/shell/scenes/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/shell/bootstrap/SceneBootstrap.h"

#include <stdexcept>

namespace Core::Scenes {

namespace {
std::string g_nameActiveScene;
// The handle of that copy, so a reload of the same name unloads the old copy, not the new one.
int g_sceneHandle = 0;
} // namespace

Engine::Task<Bootstrap::SceneBootstrap*> SceneLoader::LoadScene(std::string name) {
    Engine::Scene* loaded = co_await LoadSceneAdditive(name);
    const int handle = loaded->Handle();
    // The empty name selects the remembered scene, which is still the old one here; recording the
    // new handle first would unload the scene just loaded. A failed load has already thrown,
    // leaving the old scene and its record in place.
    co_await UnloadScene("");
    g_nameActiveScene = name;
    g_sceneHandle = handle;
    // Looked up again by handle because the scene may have gone during the wait, in which case the
    // result is null.
    Engine::Scene* scene = Scene();
    if (scene == nullptr) {
        co_return nullptr;
    }
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* bootstrap = root->GetComponent<Bootstrap::SceneBootstrap>()) {
            co_return bootstrap;
        }
    }
    co_return nullptr;
}

Engine::Task<void> SceneLoader::UnloadScene(std::string name) {
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    Engine::SceneOperationPtr operation;
    if (!name.empty()) {
        if (scenes.GetSceneByName(name) == nullptr) {
            co_return;
        }
        operation = scenes.UnloadSceneAsync(name);
    } else if (Engine::Scene* last = Scene()) {
        operation = scenes.UnloadSceneAsync(last);
    } else {
        co_return;
    }
    co_await operation;
}

Engine::Task<Engine::Scene*> SceneLoader::LoadSceneAdditive(std::string name) {
    Engine::SceneOperationPtr operation = Engine::SceneManager::Get().LoadSceneAsync(name);
    Engine::Scene* scene = co_await operation;
    if (scene == nullptr) {
        throw std::runtime_error("The scene \"" + name + "\" did not load: " + operation->Error());
    }
    co_return scene;
}

const std::string& SceneLoader::NameActiveScene() {
    return g_nameActiveScene;
}

Engine::Scene* SceneLoader::Scene() {
    // Handle 0 means that no scene is recorded.
    if (g_sceneHandle == 0 || !Engine::SceneManager::Exists()) {
        return nullptr;
    }
    return Engine::SceneManager::Get().GetSceneByHandle(g_sceneHandle);
}

// Only the record is cleared; no scene is unloaded.
void SceneLoader::Reset() {
    g_nameActiveScene.clear();
    g_sceneHandle = 0;
}

} // namespace Core::Scenes
