#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class GameObject;

/// Builds a scene's objects. It runs inside the load; the objects it creates wake up after it
/// returns (and after the scene's injection).
using SceneBuilder = std::function<void(Scene&)>;

/// Loads and unloads scenes by name. Loads are always additive and complete in the scene phase
/// of a later frame. Two copies of one name may be loaded; unloading by name removes the oldest.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    [[nodiscard]] static SceneManager& Get();
    [[nodiscard]] static bool Exists();

    /// Registers (or replaces) the builder of a scene name.
    void Register(std::string name, SceneBuilder builder);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;

    /// Starts loading a copy of the named scene. An unknown name fails on the later frame.
    SceneOperationPtr LoadSceneAsync(const std::string& name);
    /// Starts unloading the oldest loaded copy of the named scene. Asking again while that copy is
    /// unloading joins the first request.
    SceneOperationPtr UnloadSceneAsync(const std::string& name);
    SceneOperationPtr UnloadSceneAsync(Scene* scene);
    /// Builds and wakes a scene now: only for the first scene, before the first frame.
    Scene* LoadSceneImmediately(const std::string& name);

    /// Loaded scenes in load order (not the persistent one).
    [[nodiscard]] int SceneCount() const { return static_cast<int>(_scenes.size()); }
    [[nodiscard]] Scene* GetSceneAt(int index) const;
    /// The oldest loaded copy of a name, or nullptr.
    [[nodiscard]] Scene* GetSceneByName(const std::string& name) const;
    [[nodiscard]] Scene* GetSceneByHandle(int handle) const;
    [[nodiscard]] Scene* GetActiveScene() const;
    void SetActiveScene(Scene* scene);
    /// Holds objects that survive scene loads.
    [[nodiscard]] Scene& PersistentScene() const { return *_persistent; }
    /// Where new root objects go: the scene being built, else the active scene, else the persistent one.
    [[nodiscard]] Scene& CreationScene() const;
    /// Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    /// Raised after a scene has loaded (its objects awake) and after one has unloaded.
    Event<Scene*> SceneLoaded;
    Event<const std::string&> SceneUnloaded;

    /// Runs in the scene phase of the frame: completes the operations requested before this frame.
    void CompleteOperations(int frame);
    /// Destroys every scene's objects (runtime shutdown).
    void DestroyAll();
    /// Hook that injects a freshly built scene before its objects wake (set by the container layer).
    void SetSceneInjector(std::function<void(Scene&)> injector) { _injector = std::move(injector); }
    [[nodiscard]] size_t PendingOperationCount() const { return _pending.size(); }

private:
    Scene* BuildScene(const std::string& name, std::string& error);
    void UnloadNow(Scene* scene);

    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _unloaded; // freed at the end of the frame
    Scene* _activeScene = nullptr;
    Scene* _building = nullptr;
    int _nextHandle = 1;
    std::vector<SceneOperationPtr> _pending;
    std::function<void(Scene&)> _injector;
};

} // namespace Engine
