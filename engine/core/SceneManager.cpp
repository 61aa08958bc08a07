/*
 * Queues scene loads and unloads and carries them out in CompleteOperations on a later frame. A
 * load goes through BuildScene, which runs the registered builder, then the injector, and only
 * then lets the new objects wake. An unload goes through UnloadNow, which destroys the objects but
 * keeps the empty Scene for a while. After the matching event is raised, the operation completes,
 * running its callbacks and then resuming its waiters. Scenes are tied to operations by handle, so
 * a stale request cannot reach a freed scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cassert>

namespace Engine {

namespace {
SceneManager* g_current = nullptr;
}

// --- SceneOperation ---

SceneOperation::~SceneOperation() = default;

Scene* SceneOperation::GetScene() const {
    if (_kind != Kind::Load || !Succeeded() || !SceneManager::Exists()) {
        return nullptr;
    }
    // The scene is looked up on each call, so the result turns to nullptr once the scene starts
    // unloading.
    Scene* scene = SceneManager::Get().GetSceneByHandle(_sceneHandle);
    return scene != nullptr && scene->IsLoaded() ? scene : nullptr;
}

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (_done) {
        callback(*this);
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

void SceneOperation::Complete(std::string error) {
    // Set before the callbacks run, so a callback that registers another one has it called at
    // once.
    _done = true;
    _error = std::move(error);
    // The list is moved out first, so code run by a callback cannot disturb this loop. The waiters
    // below are handled the same way.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        Guarded([&] { callback(*this); },
                [&] { return "scene operation callback for '" + _sceneName + "'"; });
    }
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto waiter : waiters) {
        waiter.resume();
    }
}

// --- SceneManager ---

SceneManager::SceneManager() : _persistent(new Scene("DontDestroyOnLoad", 0, true)) {
    assert(g_current == nullptr && "one scene manager at a time");
    // The persistent scene counts as loaded from the start and stays outside _scenes, so lookups
    // and unloads by name do not find it.
    _persistent->_state = Scene::State::Loaded;
    g_current = this;
}

SceneManager::~SceneManager() {
    // Runs while g_current is still set, so code triggered by the destruction can still call
    // Get().
    DestroyAll();
    g_current = nullptr;
}

SceneManager& SceneManager::Get() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool SceneManager::Exists() {
    return g_current != nullptr;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return _builders.count(name) != 0;
}

SceneOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Load, name, Time::FrameCount());
    // The name is not checked here. An unregistered one shows up as an error when the operation
    // completes.
    _pending.push_back(operation);
    return operation;
}

SceneOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    for (auto& scene : _scenes) {
        // The call below marks the scene as Unloading, so a second request skips it and takes the
        // next loaded copy. With two copies loaded, a third request joins the second one.
        if (scene->Name() == name && scene->_state == Scene::State::Loaded) {
            return UnloadSceneAsync(scene.get());
        }
    }
    // Every copy is already unloading: join the latest request.
    for (auto it = _pending.rbegin(); it != _pending.rend(); ++it) {
        if ((*it)->GetKind() == SceneOperation::Kind::Unload && (*it)->SceneName() == name) {
            return *it;
        }
    }
    auto operation = std::make_shared<SceneOperation>(SceneOperation::Kind::Unload, name, Time::FrameCount());
    _pending.push_back(operation);
    return operation;
}

SceneOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    if (scene != nullptr && scene->_state == Scene::State::Unloading) {
        for (auto& pending : _pending) {
            if (pending->GetKind() == SceneOperation::Kind::Unload &&
                pending->SceneHandle() == scene->Handle()) {
                return pending;
            }
        }
    }
    auto operation = std::make_shared<SceneOperation>(
        SceneOperation::Kind::Unload, scene != nullptr ? scene->Name() : "", Time::FrameCount());
    // Only a loaded, non-persistent scene is marked and has its handle recorded. Other requests
    // are still queued, so the caller gets an operation that completes on a later frame.
    if (scene != nullptr && scene->_state == Scene::State::Loaded && !scene->_persistent) {
        scene->_state = Scene::State::Unloading;
        operation->_sceneHandle = scene->Handle();
    }
    _pending.push_back(operation);
    return operation;
}

Scene* SceneManager::LoadSceneImmediately(const std::string& name) {
    std::string error;
    // Skips the queue, so no operation reports the outcome. The error text is dropped and failure
    // is seen only as nullptr.
    Scene* scene = BuildScene(name, error);
    if (scene != nullptr) {
        SceneLoaded.Raise(scene);
    }
    return scene;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_scenes.size())) {
        return nullptr;
    }
    return _scenes[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
    // Handle 0 belongs to the persistent scene. Scenes that are loaded get theirs from a counter
    // starting at 1.
    if (handle == 0) {
        return nullptr;
    }
    for (const auto& scene : _scenes) {
        if (scene->Handle() == handle) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetActiveScene() const {
    return _activeScene;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene != nullptr && scene->IsLoaded() && !scene->_persistent) {
        _activeScene = scene;
    }
}

Scene& SceneManager::CreationScene() const {
    // The scene being built comes first, so a builder's new roots land in it even while another
    // scene is active.
    if (_building != nullptr) {
        return *_building;
    }
    return _activeScene != nullptr ? *_activeScene : *_persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) {
        return;
    }
    if (object->Parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + object->Name() +
                          "' has a parent");
        return;
    }
    Scene* from = object->GetScene();
    if (from == _persistent.get()) {
        return;
    }
    for (auto it = from->_roots.begin(); it != from->_roots.end(); ++it) {
        if (it->get() == object) {
            // Ownership is taken out before the erase, which would otherwise destroy the object.
            std::unique_ptr<GameObject> owned = std::move(*it);
            from->_roots.erase(it);
            _persistent->_roots.push_back(std::move(owned));
            object->SetSceneRecursive(_persistent.get());
            return;
        }
    }
}

Scene* SceneManager::BuildScene(const std::string& name, std::string& error) {
    auto builder = _builders.find(name);
    if (builder == _builders.end()) {
        error = "Scene '" + name + "' couldn't be loaded because it has not been registered";
        Debug::LogError(error);
        return nullptr;
    }
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name, _nextHandle++, false)));
    // The Scene lives on the heap, so this pointer stays valid if _scenes grows while the builder
    // runs.
    Scene* scene = _scenes.back().get();
    // Saved and put back so that a build started inside another build returns to the outer scene.
    Scene* previousBuilding = _building;
    _building = scene;
    ActivationGroup group;
    if (!Guarded([&] { builder->second(*scene); }, [&] { return "building scene '" + name + "'"; })) {
        error = "Building scene '" + name + "' failed";
    }
    _building = previousBuilding;
    if (!error.empty()) {
        // Called before the unload, so the objects of a failed scene are dropped from the group
        // instead of being woken.
        group.Discard();
        UnloadNow(scene);
        return nullptr;
    }
    scene->_state = Scene::State::Loaded;
    // The first scene becomes active before injection and waking, so roots created then go into
    // it. The flag lets a failed injection undo this.
    const bool becameActive = _activeScene == nullptr;
    if (becameActive) {
        _activeScene = scene;
    }
    // A scene that could not be injected would wake with its collaborators missing: it fails to
    // load, like one whose builder threw.
    if (_injector && !Guarded([&] { _injector(*scene); }, [&] { return "injecting scene '" + name + "'"; })) {
        error = "Injecting scene '" + name + "' failed";
        group.Discard();
        if (becameActive) {
            _activeScene = nullptr;
        }
        UnloadNow(scene);
        return nullptr;
    }
    // Objects wake only here, with the scene already marked as loaded and injected.
    group.Release();
    return scene;
}

void SceneManager::UnloadNow(Scene* scene) {
    scene->_state = Scene::State::Unloading;
    // Works on a copy of the list, so changes to _roots during destruction do not upset the loop.
    std::vector<GameObject*> roots = scene->GetRootGameObjects();
    for (GameObject* root : roots) {
        root->DestroyNow();
    }
    scene->_roots.clear();
    scene->_state = Scene::State::Unloaded;
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if (it->get() == scene) {
            // The emptied Scene is kept until the next CompleteOperations or DestroyAll, so
            // pointers to it held during this frame stay valid.
            _unloaded.push_back(std::move(*it));
            _scenes.erase(it);
            break;
        }
    }
    if (_activeScene == scene) {
        _activeScene = nullptr;
        // The role passes to the earliest scene still loaded, or to none.
        for (auto& other : _scenes) {
            if (other->IsLoaded()) {
                _activeScene = other.get();
                break;
            }
        }
    }
}

void SceneManager::CompleteOperations(int frame) {
    _unloaded.clear();
    std::vector<SceneOperationPtr> due;
    std::vector<SceneOperationPtr> later;
    for (auto& operation : _pending) {
        (operation->RequestFrame() < frame ? due : later).push_back(operation);
    }
    _pending = std::move(later);
    for (auto& operation : due) {
        std::string error;
        if (operation->GetKind() == SceneOperation::Kind::Load) {
            Scene* scene = BuildScene(operation->SceneName(), error);
            if (scene != nullptr) {
                operation->_sceneHandle = scene->Handle();
                SceneLoaded.Raise(scene);
            }
        } else {
            Scene* scene = GetSceneByHandle(operation->SceneHandle());
            if (scene != nullptr) {
                UnloadNow(scene);
                SceneUnloaded.Raise(operation->SceneName());
            } else {
                error = "Scene '" + operation->SceneName() + "' is not loaded and cannot be unloaded";
                Debug::LogWarning(error);
            }
        }
        // Comes after the events, so listeners have been told before callbacks and waiters run.
        operation->Complete(std::move(error));
    }
}

void SceneManager::DestroyAll() {
    // Waiting operations are dropped without completing, so their callbacks do not run.
    _pending.clear();
    // Unloads the newest scene first. The persistent objects go last, so they outlive those of the
    // other scenes.
    while (!_scenes.empty()) {
        UnloadNow(_scenes.back().get());
    }
    for (GameObject* root : _persistent->GetRootGameObjects()) {
        root->DestroyNow();
    }
    _persistent->_roots.clear();
    _unloaded.clear();
    _activeScene = nullptr;
}

} // namespace Engine
