/*
 * Decides when component hooks run and keeps the bookkeeping for it. An attached component passes
 * through Wake (Awake), Enable (OnEnable) and the start queue (Start) before it joins the
 * per-frame lists; teardown leads it out through OnDisable and OnDestroy. An open ActivationGroup
 * holds new components back until the outermost group is released. Hooks can create, disable or
 * destroy anything, so state flags are set before a hook is called and checked again after it.
 * Queues hold handles, which may stop resolving, while the frame lists hold raw pointers that are
 * nulled on removal.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"

#include <cassert>

namespace Engine {

namespace {
Lifecycle* g_current = nullptr;

// Visits a parent before its children. The child count is read again on each step, so a child
// appended by a hook during the walk is visited as well.
template <class F>
void ForEachObject(GameObject* root, F&& visit) {
    visit(root);
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        ForEachObject(root->Child(i), visit);
    }
}
} // namespace

// --- ActivationGroup ---

ActivationGroup::ActivationGroup() {
    Lifecycle& lifecycle = Lifecycle::Current();
    // Open groups form a stack through _outer, with the innermost one in _group, so they must
    // close in the reverse order of opening.
    _outer = lifecycle._group;
    lifecycle._group = this;
}

ActivationGroup::~ActivationGroup() {
    Release();
}

void ActivationGroup::Release() {
    if (_released) {
        return;
    }
    _released = true;
    Lifecycle& lifecycle = Lifecycle::Current();
    // The group is closed before any member wakes, so with no outer group left, a component added
    // from an Awake below is woken at once.
    lifecycle._group = _outer;
    // A nested group wakes nothing itself. Its members stay marked as grouped and move to the end
    // of the outer list, so an inner build finishing early does not run Awake while the outer one
    // is incomplete.
    if (_outer != nullptr) {
        _outer->_members.insert(_outer->_members.end(), _members.begin(), _members.end());
        return;
    }
    // All marks are cleared before the first Wake. Otherwise an Awake that activates or enables a
    // later member would have no effect on it, since Wake and EnabledChanged skip grouped
    // components.
    for (ObjectHandle handle : _members) {
        if (auto* component = static_cast<Component*>(handle.Get())) {
            component->_grouped = false;
        }
    }
    for (ObjectHandle handle : _members) {
        if (auto* component = static_cast<Component*>(handle.Get())) {
            lifecycle.Wake(component);
        }
    }
}

// Closes the group without waking its members. They keep their grouped mark, so later activation
// passes them over too.
void ActivationGroup::Discard() {
    if (_released) {
        return;
    }
    _released = true;
    Lifecycle::Current()._group = _outer;
    _members.clear();
}

// --- Lifecycle ---

Lifecycle::Lifecycle() {
    assert(g_current == nullptr && "one runtime at a time");
    g_current = this;
}

Lifecycle::~Lifecycle() {
    // Done while the current instance is still set, so destructors that call Current() find it.
    FreeDestroyed();
    g_current = nullptr;
}

Lifecycle& Lifecycle::Current() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool Lifecycle::Exists() {
    return g_current != nullptr;
}

template <class F>
void Lifecycle::Guard(Component* component, const char* hook, F&& call) {
    // A throwing hook is logged under the component's runtime type, and the state change goes on:
    // a component whose Awake threw still counts as awoken and can be enabled.
    Guarded(std::forward<F>(call), [&] { return ShortTypeName(typeid(*component)) + "." + hook; });
}

void Lifecycle::ComponentAttached(Component* component) {
    if (_group != nullptr) {
        component->_grouped = true;
        _group->_members.push_back(component->Handle());
        return;
    }
    Wake(component);
}

// Brings a component as far as its state allows, and may be called repeatedly. On an inactive
// object nothing happens, so Awake waits for the first activation.
void Lifecycle::Wake(Component* component) {
    if (component->_grouped || component->IsDestroyed()) {
        return;
    }
    GameObject* object = component->_gameObject;
    if (!object->_activeInHierarchy) {
        return;
    }
    if (!component->_awoken) {
        // Set before the call, so an Awake that toggles its own object does not run Awake a second
        // time.
        component->_awoken = true;
        Guard(component, "Awake", [&] { component->Awake(); });
        if (component->IsDestroyed()) {
            return;
        }
    }
    // Read afresh because Awake may have disabled the component or deactivated its object, or a
    // nested call may have enabled it already.
    if (component->_enabled && object->_activeInHierarchy && !component->_live) {
        Enable(component);
    }
}

void Lifecycle::Enable(Component* component) {
    // Marked live before OnEnable, so a component that disables itself inside that hook goes
    // through Disable and gets its matching OnDisable. The check after the hook then stops it from
    // being queued or listed.
    component->_live = true;
    Guard(component, "OnEnable", [&] { component->OnEnable(); });
    if (!component->_live || component->IsDestroyed()) {
        return;
    }
    // A component that has already started returns straight to the frame lists; a new one must
    // pass through Start first. The queued flag stops one that is switched off and on before its
    // Start from entering the queue twice.
    if (component->_started) {
        AddToLists(component);
    } else if (!component->_startQueued) {
        component->_startQueued = true;
        _startQueue.push_back(component->Handle());
    }
}

void Lifecycle::Disable(Component* component) {
    // OnDisable runs only for a live component, which pairs it with an earlier OnEnable.
    if (!component->_live) {
        return;
    }
    component->_live = false;
    RemoveFromLists(component);
    Guard(component, "OnDisable", [&] { component->OnDisable(); });
}

void Lifecycle::EnabledChanged(Component* component) {
    // Before Awake there is nothing to do: Wake reads the enabled flag itself when the time comes.
    if (component->_grouped || !component->_awoken || component->IsDestroyed() ||
        !component->_gameObject->_activeInHierarchy) {
        return;
    }
    if (component->_enabled) {
        if (!component->_live) {
            Enable(component);
        }
    } else {
        Disable(component);
    }
}

void Lifecycle::HierarchyActivated(GameObject* root) {
    ForEachObject(root, [&](GameObject* object) {
        // Checked per object because a hook earlier in the walk may have deactivated part of the
        // subtree again.
        if (!object->_activeInHierarchy) {
            return;
        }
        // Indexed instead of iterated, since Awake may add components and reallocate the vector.
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Wake(object->_components[i].get());
        }
    });
}

void Lifecycle::HierarchyDeactivated(GameObject* root) {
    ForEachObject(root, [&](GameObject* object) {
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Disable(object->_components[i].get());
        }
    });
}

void Lifecycle::AddToLists(Component* component) {
    for (int list = 0; list < ListCount; ++list) {
        // Hook bits follow the order of the lists, so list 1 tests bit value 2. A component
        // already listed is skipped, which keeps it from being called twice per frame.
        if ((component->_unusedHooks & (1u << list)) != 0 || component->_listIndex[list] >= 0) {
            continue;
        }
        component->_listIndex[list] = static_cast<int>(_lists[list].size());
        _lists[list].push_back(component);
    }
}

void Lifecycle::RemoveFromLists(Component* component) {
    for (int list = 0; list < ListCount; ++list) {
        int index = component->_listIndex[list];
        if (index >= 0) {
            // The slot is emptied, not erased: erasing would shift the entries under a running
            // RunList and make the stored indexes of later components wrong. RunList closes the
            // gaps afterwards.
            _lists[list][static_cast<size_t>(index)] = nullptr;
            component->_listIndex[list] = -1;
            _listDirty[list] = true;
        }
    }
}

void Lifecycle::RunStarts() {
    while (!_startQueue.empty()) {
        // The queue is moved out because Start hooks may enable components and push to it. The
        // outer loop then starts those in the same call.
        std::vector<ObjectHandle> queue = std::move(_startQueue);
        _startQueue.clear();
        for (ObjectHandle handle : queue) {
            auto* component = static_cast<Component*>(handle.Get());
            if (component == nullptr) {
                continue;
            }
            component->_startQueued = false;
            // A component disabled since it was queued is dropped here. Its queued flag is already
            // clear, so the next Enable queues it again.
            if (!component->_live || component->_started) {
                continue;
            }
            component->_started = true;
            Guard(component, "Start", [&] { component->Start(); });
            if (component->_live && !component->IsDestroyed()) {
                AddToLists(component);
            }
        }
    }
}

template <Lifecycle::List L>
void Lifecycle::RunList() {
    constexpr unsigned bit = 1u << L;
    auto& entries = _lists[L];
    // The count is fixed up front, so components added by a hook wait for the next run. Entries
    // are read by index because such an addition can reallocate the list.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = entries[i];
        if (component == nullptr) {
            continue;
        }
        if constexpr (L == UpdateList) {
            Guard(component, "Update", [component] { component->Update(); });
        } else if constexpr (L == FixedUpdateList) {
            Guard(component, "FixedUpdate", [component] { component->FixedUpdate(); });
        } else {
            Guard(component, "LateUpdate", [component] { component->LateUpdate(); });
        }
        // The base hook marks itself unused: such components leave the list for good.
        if ((component->_unusedHooks & bit) != 0 && component->_listIndex[L] >= 0) {
            entries[static_cast<size_t>(component->_listIndex[L])] = nullptr;
            component->_listIndex[L] = -1;
            _listDirty[L] = true;
        }
    }
    // Closes gaps while keeping call order. With A, null, B the entry B moves to slot 1, its
    // stored index becomes 1 and the list shrinks to 2. This waits until the loop is over, when no
    // position is in use.
    if (_listDirty[L]) {
        size_t kept = 0;
        for (Component* component : entries) {
            if (component != nullptr) {
                component->_listIndex[L] = static_cast<int>(kept);
                entries[kept++] = component;
            }
        }
        entries.resize(kept);
        _listDirty[L] = false;
    }
}

void Lifecycle::RunFixedUpdates() {
    RunList<FixedUpdateList>();
}
void Lifecycle::RunUpdates() {
    RunList<UpdateList>();
}
void Lifecycle::RunLateUpdates() {
    RunList<LateUpdateList>();
}

size_t Lifecycle::UpdateListSize() const {
    size_t n = 0;
    for (Component* component : _lists[UpdateList]) {
        // Emptied slots stay in the list until the next compaction, so its size alone could be too
        // high.
        n += component != nullptr ? 1 : 0;
    }
    return n;
}

void Lifecycle::RequestDestroy(Object* object, float atGameTime) {
    // The request is visible at once even when the destroy itself is due later.
    object->_destroyRequested = true;
    _pendingDestroys.push_back({object->Handle(), atGameTime});
}

void Lifecycle::RunDestroys(float gameTime) {
    // Destroys requested by OnDestroy hooks run in the same pass.
    bool progressed = true;
    // Stops after a pass that destroyed nothing, or entries not yet due would loop forever. At
    // game time 5 with entries for 4 and 7, the first pass destroys one and puts the other back;
    // the second merely puts it back and ends the loop.
    while (progressed && !_pendingDestroys.empty()) {
        progressed = false;
        std::vector<PendingDestroy> pending = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (const PendingDestroy& entry : pending) {
            if (entry.atGameTime > gameTime) {
                _pendingDestroys.push_back(entry);
                continue;
            }
            if (Object* object = entry.handle.Get()) {
                object->DestroyNow();
                progressed = true;
            }
        }
    }
}

// Keeps a destroyed object in memory until FreeDestroyed, so hooks and loops still on the call
// stack can finish with their pointers to it.
void Lifecycle::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

void Lifecycle::FreeDestroyed() {
    while (!_graveyard.empty()) {
        // Moved out first, because a destructor may bury more objects while this batch is being
        // freed; the loop then picks those up.
        auto dead = std::move(_graveyard);
        _graveyard.clear();
        dead.clear();
    }
}

void Lifecycle::TearDown(Component* component) {
    Disable(component);
    // A component that was never awoken gets no OnDestroy.
    if (component->_awoken) {
        Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    // Needed again after Disable, since an OnDestroy that enables the component could have put it
    // back on the lists.
    RemoveFromLists(component);
    component->MarkDestroyed();
}

// Works in three passes over the subtree: every OnDisable comes before the first OnDestroy, and
// nothing is marked destroyed by the last pass until those hooks are done. Components can
// therefore still reach each other while cleaning up.
void Lifecycle::TearDown(GameObject* root) {
    ForEachObject(root, [&](GameObject* object) {
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Disable(object->_components[i].get());
        }
    });
    ForEachObject(root, [&](GameObject* object) {
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Component* component = object->_components[i].get();
            // An earlier hook may have torn this component down on its own, and OnDestroy must not
            // run for it twice.
            if (component->_awoken && !component->IsDestroyed()) {
                Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
            }
        }
    });
    ForEachObject(root, [&](GameObject* object) {
        for (auto& component : object->_components) {
            RemoveFromLists(component.get());
            component->MarkDestroyed();
        }
        object->MarkDestroyed();
    });
}

void Lifecycle::CallConstruct(Component* component, DiContainer& container) {
    if (component->_injected) {
        return;
    }
    // Set before the call, so injection is attempted once per component, even if Construct throws
    // or leads back here.
    component->_injected = true;
    Guard(component, "Construct", [&] { component->Construct(container); });
}

void Lifecycle::CallApplicationPause(Component* component, bool paused) {
    Guard(component, "OnApplicationPause", [&] { component->OnApplicationPause(paused); });
}
void Lifecycle::CallApplicationFocus(Component* component, bool focused) {
    Guard(component, "OnApplicationFocus", [&] { component->OnApplicationFocus(focused); });
}
void Lifecycle::CallApplicationQuit(Component* component) {
    Guard(component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
}
bool Lifecycle::MayHandle(const Component* component, ContactHook hook) {
    // Contact hook bits are consecutive from TriggerEnterHook, in the order of ContactHook: value
    // 2 tests the bit two places above it. The result is true until that hook has been marked
    // unused.
    return (component->_unusedHooks & (Component::TriggerEnterHook << static_cast<unsigned>(hook))) == 0;
}
// Like the other contact calls below, this does not check MayHandle or whether the component is
// live; that is left to the caller.
void Lifecycle::CallTriggerEnter(Component* component, Collider* other) {
    Guard(component, "OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
}
void Lifecycle::CallTriggerStay(Component* component, Collider* other) {
    Guard(component, "OnTriggerStay", [&] { component->OnTriggerStay(other); });
}
void Lifecycle::CallTriggerExit(Component* component, Collider* other) {
    Guard(component, "OnTriggerExit", [&] { component->OnTriggerExit(other); });
}
void Lifecycle::CallCollisionEnter(Component* component, const Collision& collision) {
    Guard(component, "OnCollisionEnter", [&] { component->OnCollisionEnter(collision); });
}
void Lifecycle::CallCollisionStay(Component* component, const Collision& collision) {
    Guard(component, "OnCollisionStay", [&] { component->OnCollisionStay(collision); });
}
void Lifecycle::CallCollisionExit(Component* component, const Collision& collision) {
    Guard(component, "OnCollisionExit", [&] { component->OnCollisionExit(collision); });
}

} // namespace Engine
