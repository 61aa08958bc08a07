/*
 * Builds game objects, links them into the ownership tree and takes them out again. Creation goes
 * through CreateIn, which gives the object to its parent or scene and then attaches its transform
 * through the same Attach that other components use. From there Lifecycle decides which hooks run.
 * Activation changes update the cached flags of a subtree first and call hooks afterwards, and
 * destruction tears down, unlinks and then buries the object.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go with us; their handles were invalidated by the teardown.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateIn(std::unique_ptr<GameObject>(new GameObject(std::move(name))),
                    std::make_unique<Transform>(), parent, nullptr);
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    return CreateIn(std::unique_ptr<GameObject>(new GameObject(std::move(name))),
                    std::make_unique<Transform>(), nullptr, &scene);
}

GameObject* GameObject::CreateIn(std::unique_ptr<GameObject> object, std::unique_ptr<Transform> transform,
                                 Transform* parent, Scene* scene) {
    // Moving the unique_ptr below does not move the object itself, so this pointer stays good
    // after the parent or scene takes ownership.
    GameObject* raw = object.get();
    if (parent != nullptr) {
        GameObject* parentObject = parent->GetGameObject();
        raw->_parent = parentObject;
        raw->_scene = parentObject->_scene;
        // The new object's own flag is true, so its state in the hierarchy is simply the parent's:
        // under an inactive parent it starts inactive and its components are not woken yet.
        raw->_activeInHierarchy = parentObject->_activeInHierarchy;
        parentObject->_children.push_back(std::move(object));
    } else {
        Scene& target = scene != nullptr ? *scene : SceneManager::Get().CreationScene();
        raw->_scene = &target;
        target._roots.push_back(std::move(object));
    }
    // Must be read before the pointer is moved into Attach, and set before hooks can run and ask
    // for the transform.
    raw->_transform = transform.get();
    // Transforms have no per-frame hooks; keep them out of the frame lists from the start.
    transform->_unusedHooks = Component::UpdateHook | Component::FixedUpdateHook | Component::LateUpdateHook;
    raw->Attach(std::move(transform));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer has to be set before Lifecycle is told, because Wake reads it and may run
    // Awake before this call returns.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    Lifecycle::Current().ComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) {
        return;
    }
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    bool was = _activeInHierarchy;
    bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // An active child under an inactive parent gives false both before and after, so nothing below
    // it can have changed and no hooks are due.
    if (was == now) {
        return;
    }
    // Flags for the whole subtree are written before the first hook runs, so a hook that looks at
    // another object below this one sees its new state. A child whose own flag is off stays
    // inactive whatever its parent does.
    struct Flag {
        static void Set(GameObject* object, bool parentActive) {
            object->_activeInHierarchy = parentActive && object->_activeSelf;
            for (auto& child : object->_children) {
                Set(child.get(), object->_activeInHierarchy);
            }
        }
    };
    Flag::Set(this, _parent == nullptr || _parent->_activeInHierarchy);
    if (now) {
        Lifecycle::Current().HierarchyActivated(this);
    } else {
        Lifecycle::Current().HierarchyDeactivated(this);
    }
}

std::string GameObject::Path() const {
    return _parent != nullptr ? _parent->Path() + "/" + Name() : Name();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::DestroyNow() {
    if (IsDestroyed()) {
        return;
    }
    Lifecycle& lifecycle = Lifecycle::Current();
    // Teardown runs while the object is still linked, so OnDisable and OnDestroy can still reach
    // the parent and the scene.
    lifecycle.TearDown(this);
    std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
    if (_parent != nullptr) {
        owner = &_parent->_children;
    } else if (_scene != nullptr) {
        owner = &_scene->_roots;
    }
    if (owner != nullptr) {
        for (auto it = owner->begin(); it != owner->end(); ++it) {
            if (it->get() == this) {
                // Ownership is taken out of the slot before the erase, which would otherwise
                // delete this object in the middle of its own method. Bury then keeps it in memory
                // until FreeDestroyed.
                std::unique_ptr<GameObject> self = std::move(*it);
                owner->erase(it);
                _parent = nullptr;
                _scene = nullptr;
                lifecycle.Bury(std::move(self));
                return;
            }
        }
    }
    Debug::LogError("Destroyed game object '" + Name() + "' had no owner");
}

} // namespace Engine
