#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

/// A named set of root objects in order. Scenes come from registered builders and are loaded
/// and unloaded by the SceneManager; one persistent scene holds the objects that survive loads.
class Scene {
public:
    enum class State { Loading, Loaded, Unloading, Unloaded };

    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Unique for the run; two copies of one scene name have different handles.
    [[nodiscard]] int Handle() const { return _handle; }
    [[nodiscard]] State GetState() const { return _state; }
    [[nodiscard]] bool IsLoaded() const { return _state == State::Loaded; }
    [[nodiscard]] bool IsPersistent() const { return _persistent; }

    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] size_t RootCount() const { return _roots.size(); }
    [[nodiscard]] GameObject* Root(size_t index) const { return _roots[index].get(); }
    /// A root object by name, or nullptr.
    [[nodiscard]] GameObject* FindRoot(const std::string& name) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    Scene(std::string name, int handle, bool persistent);

    std::string _name;
    int _handle;
    bool _persistent;
    State _state = State::Loading;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
