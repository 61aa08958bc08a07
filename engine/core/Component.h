#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace Engine {

class GameObject;
class Transform;
class DiContainer;
class Collider;
struct Collision;

/// Base of everything attached to a game object. The engine calls the protected hooks; override
/// the ones you need and never call the base versions. A component that does not override
/// Update, FixedUpdate or LateUpdate costs nothing per frame.
class Component : public Object {
public:
    ~Component() override;

    [[nodiscard]] GameObject* GetGameObject() const { return _gameObject; }
    [[nodiscard]] Transform* GetTransform() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    /// Enables or disables the component; OnEnable and OnDisable follow when its object is active.
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

protected:
    Component() = default;

    /// Called once, when the object is first active (after injection for built objects).
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Called once before the first FixedUpdate and Update, at the start of a frame.
    virtual void Start() {}
    virtual void Update() { _unusedHooks |= UpdateHook; }
    virtual void FixedUpdate() { _unusedHooks |= FixedUpdateHook; }
    virtual void LateUpdate() { _unusedHooks |= LateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// Receives collaborators from the container that builds or injects this object.
    virtual void Construct(DiContainer& /*container*/) {}

    // Physics notifications. Trigger stay is not raised in the step of the enter.
    // Like the frame hooks, one that is not overridden is not called again.
    virtual void OnTriggerEnter(Collider* /*other*/) { _unusedHooks |= TriggerEnterHook; }
    virtual void OnTriggerStay(Collider* /*other*/) { _unusedHooks |= TriggerStayHook; }
    virtual void OnTriggerExit(Collider* /*other*/) { _unusedHooks |= TriggerExitHook; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { _unusedHooks |= CollisionEnterHook; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { _unusedHooks |= CollisionStayHook; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { _unusedHooks |= CollisionExitHook; }

private:
    friend class Lifecycle;
    friend class ActivationGroup;
    friend class GameObject;

    enum : unsigned {
        UpdateHook = 1,
        FixedUpdateHook = 2,
        LateUpdateHook = 4,
        // In the order of Lifecycle::ContactHook.
        TriggerEnterHook = 8,
        TriggerStayHook = 16,
        TriggerExitHook = 32,
        CollisionEnterHook = 64,
        CollisionStayHook = 128,
        CollisionExitHook = 256,
    };

    void DestroyNow() override;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false; // OnEnable has run and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    bool _injected = false;
    bool _grouped = false; // waiting in an activation group
    unsigned _unusedHooks = 0;
    int _listIndex[3] = {-1, -1, -1}; // places in the Update, FixedUpdate and LateUpdate lists
};

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace Engine
