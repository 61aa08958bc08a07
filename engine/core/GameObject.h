#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;
class Transform;
class Scene;

/// An object in a scene: a name, a transform, components and children. It owns its components
/// and its children; its scene or its parent owns it.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new active object under `parent`, or at the root of the scene objects are created in:
    /// the scene being built, else the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// A new active object at the root of `scene`.
    static GameObject* Create(std::string name, Scene& scene);
    /// The same, with a transform of the given kind (a RectTransform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    [[nodiscard]] Transform* GetTransform() const { return _transform; }
    [[nodiscard]] Scene* GetScene() const { return _scene; }
    [[nodiscard]] GameObject* Parent() const { return _parent; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Activates or deactivates the object; components below it get OnEnable or OnDisable.
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// Adds a component, built from `args`. Awake and OnEnable run now when the object is active
    /// (after the enclosing build finishes, inside a scene build or an instantiation).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    /// The first component that is a T (T may be a base class or an interface), or nullptr.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    /// Searches this object, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Searches this object, then its ancestors.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    [[nodiscard]] size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] GameObject* Child(size_t index) const { return _children[index].get(); }

    /// The path of names from the scene root, joined by '/'.
    [[nodiscard]] std::string Path() const;

private:
    friend class Component;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Scene;

    explicit GameObject(std::string name);
    static GameObject* CreateIn(std::unique_ptr<GameObject> object, std::unique_ptr<Transform> transform,
                                Transform* parent, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void DestroyNow() override;
    void SetSceneRecursive(Scene* scene);
    /// Recomputes active-in-hierarchy below this object after its own flag or its parent changed.
    void RefreshActiveInHierarchy();

    /// Calls `visit` on every T depth-first until it returns false; false when stopped.
    template <class T, class F>
    bool VisitDepthFirst(bool includeInactive, F&& visit) const;

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;
    std::string _tag;
};

} // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateIn(std::unique_ptr<GameObject>(new GameObject(std::move(name))),
                    std::make_unique<TTransform>(), parent, nullptr);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object gets its transform when it is created");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T, class F>
bool GameObject::VisitDepthFirst(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy) {
        return true;
    }
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            if (!visit(match)) {
                return false;
            }
        }
    }
    for (const auto& child : _children) {
        if (!child->template VisitDepthFirst<T>(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst<T>(includeInactive, [&](T* match) {
        found = match;
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitDepthFirst<T>(includeInactive, [&](T* match) {
        result.push_back(match);
        return true;
    });
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent) {
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine
