/*
 * Keeps the registered colliders and bodies, advances them step by step and turns contacts into
 * callbacks. A step moves the bodies, copies each collider's state into _entries, pushes moving
 * bodies out of static solids, finds the touching pairs and merges them with the last step's
 * _pairs into enter, stay and exit events. Callbacks run after the new pairs are stored, since
 * they may remove colliders and so edit _pairs. The collider and body lists stay in InstanceId
 * order, which fixes the order of pushes and query results. Queries read live shapes, not the
 * step's copies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace Engine {

namespace {

PhysicsWorld* g_current = nullptr;

// Rounds of pushing for one body: leaving one static can press it into another, as in a corner.
constexpr int PushPasses = 4;

bool BoundsOverlap(const Bounds& a, const Bounds& b, float margin) {
    return std::abs(a.center.x - b.center.x) <= a.extents.x + b.extents.x + margin &&
           std::abs(a.center.y - b.center.y) <= a.extents.y + b.extents.y + margin &&
           std::abs(a.center.z - b.center.z) <= a.extents.z + b.extents.z + margin;
}

template <class T>
void InsertByCreation(std::vector<T*>& list, T* item) {
    // The binary search relies on the list already being in InstanceId order, and inserting at its
    // result keeps it so.
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->InstanceId() < y->InstanceId(); });
    list.insert(at, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) {
        // Erasing in place, and not swapping in the last item, preserves the order that
        // InsertByCreation needs.
        list.erase(at);
    }
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    assert(g_current == nullptr && "one physics world at a time");
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(g_current != nullptr && "no engine runtime exists");
    return *g_current;
}

bool PhysicsWorld::Exists() {
    return g_current != nullptr;
}

// --- membership ---

void PhysicsWorld::Register(Collider* collider) {
    // A second registration would list the collider twice and report its contacts twice.
    if (collider->_registered) {
        return;
    }
    collider->_registered = true;
    ++collider->_activation;
    InsertByCreation(_colliders, collider);
    // _sweepOrder holds places in _entries, which follow _colliders. An insertion shifts them, and
    // the saved order would no longer be nearly sorted.
    _sweepOrderValid = false;
}

void PhysicsWorld::Unregister(Collider* collider) {
    if (!collider->_registered) {
        return;
    }
    collider->_registered = false;
    EraseItem(_colliders, collider);
    // The size check in FindPairs would miss one collider leaving and another arriving between
    // steps, so the flag is cleared as well.
    _sweepOrderValid = false;
    const uint64_t id = collider->InstanceId();
    // With its pairs gone, the collider cannot produce an exit in the next step, and _pairs keeps
    // no pointer to it.
    std::erase_if(_pairs,
                  [id](const auto& item) { return item.first.first == id || item.first.second == id; });
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (std::find(_bodies.begin(), _bodies.end(), body) != _bodies.end()) {
        return;
    }
    InsertByCreation(_bodies, body);
    auto [at, inserted] = _bodyByObject.emplace(body->GetGameObject(), body);
    // An object may have several bodies registered; the map holds the one created first, whatever
    // order they register in.
    if (!inserted && body->InstanceId() < at->second->InstanceId()) {
        at->second = body;
    }
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    EraseItem(_bodies, body);
    const GameObject* object = body->GetGameObject();
    auto at = _bodyByObject.find(object);
    // Another body stands for this object, so the map stays as it is.
    if (at == _bodyByObject.end() || at->second != body) {
        return;
    }
    _bodyByObject.erase(at);
    // The list is in creation order, so the first match is the oldest body left on the object.
    for (Rigidbody* other : _bodies) {
        if (other->GetGameObject() == object) {
            _bodyByObject.emplace(object, other);
            break;
        }
    }
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
    return BodyOf(collider.GetGameObject());
}

Rigidbody* PhysicsWorld::BodyOf(const GameObject* object) const {
    // Saves walking up the parents of each collider when there are no bodies at all.
    if (_bodyByObject.empty()) {
        return nullptr;
    }
    // The walk starts at the object itself, so its own body wins over an ancestor's, and a nearer
    // ancestor's over a farther one's.
    for (; object != nullptr; object = object->Parent()) {
        auto at = _bodyByObject.find(object);
        if (at != _bodyByObject.end()) {
            return at->second;
        }
    }
    return nullptr;
}

// --- the step ---

void PhysicsWorld::Step(float deltaTime) {
    // A callback that started another step would refill _listeners while Notify is still going
    // through it.
    if (_stepping) {
        Debug::LogError("PhysicsWorld::Step called from inside a physics step; ignored");
        return;
    }
    _stepping = true;

    // The order matters: entries copy the shapes, so bodies move first, and pairs are sought only
    // after the pushes have settled the shapes.
    MoveBodies(deltaTime);
    GatherEntries();
    PushOutOfStaticSolids();

    PairList& found = _found;
    FindPairs(found);

    // Both lists are in key order, so one merge walk yields the events in callback order.
    std::vector<ContactEvent> events = std::move(_events);
    // The buffer is borrowed from _events and handed back after the callbacks, so its memory is
    // reused from step to step.
    events.clear();
    auto before = _pairs.begin();
    auto now = found.begin();
    auto emit = [&](Phase phase, const PairKey& key, const Pair& pair) {
        // Handles are taken while both colliders still exist, so Dispatch can tell when an earlier
        // callback has destroyed one.
        events.push_back({phase, key.kind, pair, pair.a->Handle(), pair.b->Handle()});
    };
    while (before != _pairs.end() || now != found.end()) {
        // A key found only in the old list has ended. Old keys 1 and 2 against new keys 2 and 3
        // give exit 1, stay 2, enter 3. An exit carries the contact of the previous step, the last
        // one known.
        if (now == found.end() || (before != _pairs.end() && before->first < now->first)) {
            emit(Phase::Exit, before->first, before->second);
            ++before;
        } else if (before == _pairs.end() || now->first < before->first) {
            emit(Phase::Enter, now->first, now->second);
            ++now;
        } else {
            emit(Phase::Stay, now->first, now->second);
            ++before;
            ++now;
        }
    }
    // Swapped before any callback runs, so that a collider disabled in one is erased from the
    // current pairs and ContactsOf already answers for this step.
    _pairs.swap(found);
    found.clear();
    _entries.clear();

    for (const ContactEvent& event : events) {
        Dispatch(event);
    }
    _events = std::move(events);
    // Lowered before StepCompleted is raised, so a call to Step from one of its listeners is not
    // refused.
    _stepping = false;

    StepCompleted.Raise();
}

void PhysicsWorld::MoveBodies(float deltaTime) {
    for (Rigidbody* body : _bodies) {
        if (body->_isKinematic) {
            continue;
        }
        // The constrained velocity is stored back, so the part removed does not linger in the
        // body.
        body->_velocity = body->Constrain(body->_velocity);
        if (body->_velocity == Vector3::Zero()) {
            continue;
        }
        Transform* transform = body->GetTransform();
        transform->SetPosition(transform->Position() + body->_velocity * deltaTime);
    }
}

void PhysicsWorld::GatherEntries() {
    _entries.clear();
    _entries.reserve(_colliders.size());
    for (Collider* collider : _colliders) {
        // Layer, trigger flag and mask are read once per step; only shape and bounds change
        // afterwards, through Refresh.
        Entry entry{collider, collider->InstanceId(), BodyOf(*collider),     {},
                    {},       collider->Layer(),      collider->IsTrigger(), collider->TriggerMask()};
        Refresh(entry);
        _entries.push_back(entry);
    }
}

void PhysicsWorld::Refresh(Entry& entry) const {
    entry.shape = entry.collider->WorldShape();
    entry.bounds = entry.shape.WorldBounds();
}

void PhysicsWorld::PushOutOfStaticSolids() {
    std::vector<size_t>& statics = _statics;
    statics.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        // A collider on a kinematic body has a body, so it pushes nothing out here, though it can
        // still form pairs in FindPairs.
        if (_entries[i].body == nullptr && !_entries[i].trigger) {
            statics.push_back(i);
        }
    }
    if (statics.empty()) {
        return;
    }
    // Entries of moving bodies, grouped by body in the bodies' creation order.
    std::vector<std::pair<size_t, size_t>>& owned = _owned; // (place of the body in _bodies, entry)
    owned.clear();
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (entry.body != nullptr && !entry.body->_isKinematic) {
            // The body's place in the list is used as sort key and not its address, so the order
            // of pushes does not depend on memory layout.
            auto place = std::lower_bound(
                _bodies.begin(), _bodies.end(), entry.body,
                [](const Rigidbody* x, const Rigidbody* y) { return x->InstanceId() < y->InstanceId(); });
            owned.emplace_back(static_cast<size_t>(place - _bodies.begin()), i);
        }
    }
    // Sorts by body and then by entry, so that each body's colliders form one run: places 0, 0, 2
    // give the runs [0, 2) and [2, 3).
    std::sort(owned.begin(), owned.end());

    for (size_t first = 0; first < owned.size();) {
        size_t last = first;
        while (last < owned.size() && owned[last].first == owned[first].first) {
            ++last;
        }
        PushOut(*_bodies[owned[first].first], owned, first, last, statics);
        first = last;
    }
}

// Resolves one overlap at a time, moving the whole body by the overlap's depth along the contact
// normal. Later tests see the moved shapes, so two statics forming one floor do not push twice for
// the same depth. It ends after a round without a push or after PushPasses rounds, whichever comes
// first.
void PhysicsWorld::PushOut(Rigidbody& body, const std::vector<std::pair<size_t, size_t>>& owned, size_t first,
                           size_t last, const std::vector<size_t>& statics) {
    Transform* transform = body.GetTransform();
    for (int pass = 0; pass < PushPasses; ++pass) {
        bool pushed = false;
        for (size_t s : statics) {
            for (size_t o = first; o < last; ++o) {
                Entry& mine = _entries[owned[o].second];
                if (mine.trigger || !BoundsOverlap(mine.bounds, _entries[s].bounds, 0.0f)) {
                    continue;
                }
                ShapeContact contact = ComputeContact(mine.shape, _entries[s].shape);
                if (contact.separation >= 0.0f) {
                    continue;
                }
                // An overlap of 0.2 has separation -0.2, so the push is 0.2 along the normal, less
                // whatever the body's constraints take away.
                Vector3 push = body.Constrain(contact.normal * -contact.separation);
                if (push == Vector3::Zero()) {
                    continue;
                }
                transform->SetPosition(transform->Position() + push);
                // The body stops going into the surface; sliding along it stays.
                float into = Vector3::Dot(body._velocity, contact.normal);
                // A negative value means moving into the surface. Velocity (3, -4, 0) on a floor
                // with normal (0, 1, 0) gives -4 and leaves (3, 0, 0) before constraints; a body
                // already moving away keeps its speed.
                if (into < 0.0f) {
                    body._velocity = body.Constrain(body._velocity - contact.normal * into);
                }
                // All of the body's colliders moved with it, triggers included. They are updated
                // in place, so the reference to the current entry stays valid.
                for (size_t r = first; r < last; ++r) {
                    Refresh(_entries[owned[r].second]);
                }
                pushed = true;
            }
        }
        if (!pushed) {
            return;
        }
    }
}

void PhysicsWorld::FindPairs(PairList& found) {
    found.clear();
    // Sweep along x: only entries whose spans on x meet can touch.
    const bool coherent = _sweepOrderValid && _sweepOrder.size() == _entries.size();
    if (!coherent) {
        _sweepOrder.resize(_entries.size());
        std::iota(_sweepOrder.begin(), _sweepOrder.end(), size_t{0});
    }
    _sweep.clear();
    for (size_t i : _sweepOrder) {
        const Bounds& b = _entries[i].bounds;
        _sweep.push_back({b.center.x - b.extents.x, b.center.x + b.extents.x, i, _entries[i].body, b,
                          _entries[i].trigger});
    }
    auto before = [](const SweepItem& x, const SweepItem& y) {
        // The index settles equal starts, so the sorted order is fully determined.
        return x.minX < y.minX || (x.minX == y.minX && x.index < y.index);
    };
    if (coherent) {
        // Things move little between steps, so the last step's order is nearly sorted.
        for (size_t i = 1; i < _sweep.size(); ++i) {
            for (size_t j = i; j > 0 && before(_sweep[j], _sweep[j - 1]); --j) {
                std::swap(_sweep[j], _sweep[j - 1]);
            }
        }
    } else {
        // A fresh order may be far from sorted, where the insertion sort above would take
        // quadratic time.
        std::sort(_sweep.begin(), _sweep.end(), before);
    }
    for (size_t s = 0; s < _sweep.size(); ++s) {
        _sweepOrder[s] = _sweep[s].index;
    }
    _sweepOrderValid = true;
    for (size_t s = 0; s < _sweep.size(); ++s) {
        // Items are sorted by where they start, so the first one starting beyond this reach ends
        // the search. With an end at 2 and a skin of 0.1, that is the first start above 2.1.
        const float reachX = _sweep[s].maxX + ContactSkin;
        for (size_t t = s + 1; t < _sweep.size() && _sweep[t].minX <= reachX; ++t) {
            if (_sweep[s].body == _sweep[t].body) {
                continue; // two statics, or two colliders of one body
            }
            // Solids count as touching within ContactSkin, so a body just pushed to the surface,
            // at a separation of about 0, keeps its contact. Triggers need their shapes to meet.
            if (!BoundsOverlap(_sweep[s].bounds, _sweep[t].bounds,
                               _sweep[s].trigger || _sweep[t].trigger ? 0.0f : ContactSkin)) {
                continue;
            }
            // Entries are in creation order, so the lower index is the earlier collider.
            const Entry& p = _entries[std::min(_sweep[s].index, _sweep[t].index)];
            const Entry& q = _entries[std::max(_sweep[s].index, _sweep[t].index)];
            const bool trigger = p.trigger || q.trigger;
            // Each trigger in the pair must accept the other's layer: two triggers need both masks
            // to agree, while a solid's own mask is not consulted.
            if (trigger &&
                ((p.trigger && !p.mask.Contains(q.layer)) || (q.trigger && !q.mask.Contains(p.layer)))) {
                continue;
            }
            const float reach = trigger ? 0.0f : ContactSkin;
            // The earlier collider goes first, so the normal points toward it; Dispatch relies on
            // this when it gives that side the normal as it stands.
            ShapeContact contact = ComputeContact(p.shape, q.shape);
            if (contact.separation > reach) {
                continue;
            }
            PairKey key{p.id, q.id, trigger ? PairKind::Trigger : PairKind::Collision};
            found.emplace_back(
                key, Pair{p.collider, q.collider, p.collider->_activation, q.collider->_activation, contact});
        }
    }
    // Each pair of colliders is met once, so the keys are unique.
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
}

// --- callbacks ---

bool PhysicsWorld::StillInWorld(const ContactEvent& event) {
    const Pair& pair = event.pair;
    // The handles are tested first because the collider pointers may be read only while both are
    // alive. The activation numbers then catch a collider that was disabled and enabled again
    // since the event was made: it is registered, but this contact belongs to its earlier stay.
    return event.handleA.IsAlive() && event.handleB.IsAlive() && pair.a->_registered && pair.b->_registered &&
           pair.a->_activation == pair.activationA && pair.b->_activation == pair.activationB;
}

void PhysicsWorld::Dispatch(const ContactEvent& event) const {
    if (!StillInWorld(event)) {
        return;
    }
    // The first side's callbacks may end the contact, so Notify checks again before it calls the
    // second side's listeners.
    Notify(event, event.pair.a, event.pair.b, event.pair.contact.normal);
    Notify(event, event.pair.b, event.pair.a, -event.pair.contact.normal);
}

// Calls the hook on the components of self's object. The hook's number is the phase, plus 3 for
// solid contacts, so ContactHook must list the trigger hooks before the collision ones, each group
// in the order of Phase.
void PhysicsWorld::Notify(const ContactEvent& event, Collider* self, Collider* other, Vector3 normal) const {
    // Handles first: a callback may add or destroy components of this very object. Steps do not
    // nest, so one list serves every notification.
    const auto hook = static_cast<Lifecycle::ContactHook>((event.kind == PairKind::Trigger ? 0 : 3) +
                                                          static_cast<int>(event.phase));
    std::vector<ObjectHandle>& listeners = _listeners;
    listeners.clear();
    for (const auto& component : self->GetGameObject()->Components()) {
        if (Lifecycle::MayHandle(component.get(), hook)) {
            listeners.push_back(component->Handle());
        }
    }
    Collision collision;
    // Trigger hooks receive just the other collider, so the details are filled in for solids
    // alone. The body is looked up now because an earlier callback may have removed it.
    if (event.kind == PairKind::Collision) {
        collision =
            Collision{other, BodyOf(*other), event.pair.contact.point, normal, event.pair.contact.separation};
    }
    for (ObjectHandle handle : listeners) {
        // Asked before each call, since the previous listener may have disabled or destroyed
        // either collider.
        if (!StillInWorld(event)) {
            return;
        }
        auto* component = static_cast<Component*>(handle.Get());
        // Skips a listener that an earlier callback destroyed or disabled.
        if (component == nullptr || !component->Enabled()) {
            continue;
        }
        if (event.kind == PairKind::Trigger) {
            switch (event.phase) {
            case Phase::Enter:
                Lifecycle::CallTriggerEnter(component, other);
                break;
            case Phase::Stay:
                Lifecycle::CallTriggerStay(component, other);
                break;
            case Phase::Exit:
                Lifecycle::CallTriggerExit(component, other);
                break;
            }
        } else {
            switch (event.phase) {
            case Phase::Enter:
                Lifecycle::CallCollisionEnter(component, collision);
                break;
            case Phase::Stay:
                Lifecycle::CallCollisionStay(component, collision);
                break;
            case Phase::Exit:
                Lifecycle::CallCollisionExit(component, collision);
                break;
            }
        }
    }
}

// --- queries ---

template <class F>
void PhysicsWorld::VisitOverlaps(Vector3 center, float radius, LayerMask layerMask, QueryTriggers triggers,
                                 F&& found) const {
    // Offers overlapping colliders in creation order until found returns false. The layer and
    // trigger tests come first because they cost less than building a shape, and the bounds test
    // spares most of the exact one. A collider that only touches the sphere counts.
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    const Bounds probeBounds = probe.WorldBounds();
    for (Collider* collider : _colliders) {
        if (!layerMask.Contains(collider->Layer()) ||
            (triggers == QueryTriggers::Ignore && collider->IsTrigger())) {
            continue;
        }
        ColliderShape shape = collider->WorldShape();
        if (BoundsOverlap(probeBounds, shape.WorldBounds(), 0.0f) &&
            ComputeContact(probe, shape).separation <= 0.0f && !found(collider)) {
            return;
        }
    }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask layerMask,
                                                   size_t maxResults, QueryTriggers triggers) const {
    std::vector<Collider*> result;
    // The visitor below adds a collider before it compares sizes, so a limit of 0 has to be caught
    // here.
    if (maxResults == 0) {
        return result;
    }
    VisitOverlaps(center, radius, layerMask, triggers, [&](Collider* collider) {
        result.push_back(collider);
        // Stops at the limit, which means the result holds the earliest created overlaps and not
        // the nearest.
        return result.size() < maxResults;
    });
    return result;
}

size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                                   LayerMask layerMask, QueryTriggers triggers) const {
    size_t count = 0;
    // An empty span has no room for the first write below.
    if (results.empty()) {
        return 0;
    }
    VisitOverlaps(center, radius, layerMask, triggers, [&](Collider* collider) {
        results[count++] = collider;
        // Ends the visit once the span is full, so the index never passes its end.
        return count < results.size();
    });
    return count;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                LayerMask layerMask, QueryTriggers triggers) const {
    const Vector3 unit = direction.Normalized();
    // The negated comparison refuses a NaN distance as well as a negative one, while infinity
    // passes. A direction without length cannot be followed.
    if (unit == Vector3::Zero() || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    std::optional<RaycastHit> best;
    for (Collider* collider : _colliders) {
        if (!layerMask.Contains(collider->Layer()) ||
            (triggers == QueryTriggers::Ignore && collider->IsTrigger())) {
            continue;
        }
        // The direction must be of unit length here, so that distances come out in world units and
        // compare with maxDistance.
        auto hit = RaycastShape(collider->WorldShape(), origin, unit, maxDistance);
        // Only a strictly nearer hit replaces the best, so at equal distance the earlier created
        // collider wins.
        if (hit && (!best || hit->distance < best->distance)) {
            best = RaycastHit{collider, origin + unit * hit->distance, hit->normal, hit->distance};
        }
    }
    return best;
}

// Reads the pairs stored by the latest step, so movement since then does not show. Trigger
// overlaps and solid contacts are both listed, the latter including solids apart by no more than
// the skin.
std::vector<Collider*> PhysicsWorld::ContactsOf(const Collider& collider) const {
    std::vector<Collider*> result;
    if (!collider._registered) {
        return result;
    }
    const uint64_t id = collider.InstanceId();
    for (const auto& [key, pair] : _pairs) {
        if (key.first == id) {
            result.push_back(pair.b);
        } else if (key.second == id) {
            result.push_back(pair.a);
        }
    }
    return result;
}

} // namespace Engine
