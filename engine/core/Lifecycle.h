#pragma once

#include "engine/core/ObjectHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Object;
class DiContainer;
class Collider;
struct Collision;

/// Groups the components created while it lives (a scene build, an instantiation) so that they
/// wake up together when it ends: first whatever the owner does to them (injection), then Awake
/// and OnEnable in creation order. Nested groups hand their components to the outermost one.
class ActivationGroup {
public:
    ActivationGroup();
    ~ActivationGroup();
    ActivationGroup(const ActivationGroup&) = delete;
    ActivationGroup& operator=(const ActivationGroup&) = delete;

    /// The components created in this group so far, in creation order.
    [[nodiscard]] const std::vector<ObjectHandle>& Members() const { return _members; }
    /// Ends the group: wakes its members, or hands them to the enclosing group.
    void Release();
    /// Ends the group without waking anything (its objects are about to be destroyed).
    void Discard();

private:
    friend class Lifecycle;
    std::vector<ObjectHandle> _members;
    ActivationGroup* _outer = nullptr;
    bool _released = false;
};

/// The engine's lifecycle bookkeeping: waking components, the Start queue, the per-frame lists and
/// deferred destruction. One instance exists per runtime; components reach it through statics.
class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    [[nodiscard]] static Lifecycle& Current();
    [[nodiscard]] static bool Exists();

    // Frame phases, called by the runtime in frame order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    /// Destroys what was requested and is due; frees what was destroyed.
    void RunDestroys(float gameTime);
    void FreeDestroyed();

    // Notifications from game objects and components.
    void ComponentAttached(Component* component);
    void EnabledChanged(Component* component);
    void HierarchyActivated(GameObject* root);
    void HierarchyDeactivated(GameObject* root);
    void RequestDestroy(Object* object, float atGameTime);
    /// Takes ownership of a detached object until the end of the frame.
    void Bury(std::unique_ptr<Object> object);

    // Hook calls with exceptions caught and logged, for the engine's other parts.
    /// Calls Construct once per component; later calls do nothing.
    static void CallConstruct(Component* component, DiContainer& container);
    static void CallApplicationPause(Component* component, bool paused);
    static void CallApplicationFocus(Component* component, bool focused);
    static void CallApplicationQuit(Component* component);
    enum class ContactHook {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    /// False once the component's own `hook` has turned out to be the base one, which does nothing.
    [[nodiscard]] static bool MayHandle(const Component* component, ContactHook hook);
    static void CallTriggerEnter(Component* component, Collider* other);
    static void CallTriggerStay(Component* component, Collider* other);
    static void CallTriggerExit(Component* component, Collider* other);
    static void CallCollisionEnter(Component* component, const Collision& collision);
    static void CallCollisionStay(Component* component, const Collision& collision);
    static void CallCollisionExit(Component* component, const Collision& collision);

    /// Runs the destroy hooks of every live component below `object` and invalidates handles.
    void TearDown(GameObject* object);
    void TearDown(Component* component);

    [[nodiscard]] size_t UpdateListSize() const;

private:
    friend class ActivationGroup;
    enum List { UpdateList, FixedUpdateList, LateUpdateList, ListCount };

    void Wake(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    void AddToLists(Component* component);
    void RemoveFromLists(Component* component);
    template <List L>
    void RunList();
    template <class F>
    static void Guard(Component* component, const char* hook, F&& call);

    struct PendingDestroy {
        ObjectHandle handle;
        float atGameTime;
    };

    std::vector<Component*> _lists[ListCount];
    bool _listDirty[ListCount] = {};
    std::vector<ObjectHandle> _startQueue;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<std::unique_ptr<Object>> _graveyard;
    ActivationGroup* _group = nullptr;
};

} // namespace Engine
