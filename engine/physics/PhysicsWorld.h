#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

/// The colliders and bodies that are enabled on active objects, and the contacts between them.
/// The runtime owns the one instance and steps it after each fixed step's FixedUpdate.
///
/// A step moves every body by its velocity, pushes the moving bodies out of static solids (along the
/// shortest way out, taking away the part of the velocity that goes into the surface), then finds
/// the pairs: a trigger with anything its mask accepts, or two solids within ContactSkin of
/// each other. Only pairs where at least one side has a body count, and never two colliders of one
/// body. A new pair enters, a pair that was there at the last step stays (so stay never comes in
/// the step of the enter), a pair that is gone exits. Every enabled component of both objects hears
/// each of these, pair by pair in the creation order of their colliders, the earlier collider's
/// object first. A callback may disable, deactivate or destroy colliders: their contacts end at
/// once, without exits, and whatever this step still had to tell about them is dropped.
///
/// Motion is tested at the end of each step only: a body that crosses more than a solid's thickness
/// in one step passes through it.
class PhysicsWorld {
public:
    /// How close two solids must come to count as touching, in metres.
    static constexpr float ContactSkin = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] static PhysicsWorld& Current();
    [[nodiscard]] static bool Exists();

    /// One physics step of `deltaTime` seconds, ending with StepCompleted.
    void Step(float deltaTime);
    /// Raised at the end of every step, after its contact callbacks.
    Event<> StepCompleted;

    /// The colliders on the mask's layers that overlap the sphere now, in creation order, at most
    /// `maxResults` of them.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                       LayerMask layerMask = LayerMask::Everything(),
                                                       size_t maxResults = std::numeric_limits<size_t>::max(),
                                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The same into `results`, allocating nothing: the first `results.size()` colliders found go
    /// to its front, and the number written is returned (the rest of `results` is left as it was).
    size_t OverlapSphere(Vector3 center, float radius, std::span<Collider*> results,
                         LayerMask layerMask = LayerMask::Everything(),
                         QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The first collider on the mask's layers that the ray enters within `maxDistance`; a ray
    /// starting inside a collider does not hit it. Equal distances go to the earlier collider.
    [[nodiscard]] std::optional<RaycastHit>
    Raycast(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
            LayerMask layerMask = LayerMask::Everything(),
            QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The colliders in contact with `collider` as of the last step (less those that left the world
    /// since), in creation order.
    [[nodiscard]] std::vector<Collider*> ContactsOf(const Collider& collider) const;
    /// The enabled body on the collider's object or its nearest ancestor, or nullptr.
    [[nodiscard]] Rigidbody* BodyOf(const Collider& collider) const;
    /// The enabled body on `object` or its nearest ancestor, or nullptr.
    [[nodiscard]] Rigidbody* BodyOf(const GameObject* object) const;

    [[nodiscard]] size_t ColliderCount() const { return _colliders.size(); }
    [[nodiscard]] size_t BodyCount() const { return _bodies.size(); }
    [[nodiscard]] size_t ContactCount() const { return _pairs.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    enum class PairKind : uint8_t { Trigger, Collision };
    enum class Phase : uint8_t { Enter, Stay, Exit };

    struct PairKey {
        uint64_t first;
        uint64_t second;
        PairKind kind;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Pair {
        Collider* a;
        Collider* b;
        uint32_t activationA;
        uint32_t activationB;
        ShapeContact contact;
    };
    struct ContactEvent {
        Phase phase;
        PairKind kind;
        Pair pair;
        ObjectHandle handleA;
        ObjectHandle handleB;
    };
    // What the sweep reads of an entry, kept together for the inner loop.
    struct SweepItem {
        float minX;
        float maxX;
        size_t index;
        const Rigidbody* body;
        Bounds bounds;
        bool trigger;
    };
    struct Entry {
        Collider* collider;
        uint64_t id;
        Rigidbody* body;
        ColliderShape shape;
        Bounds bounds;
        int layer;
        bool trigger;
        LayerMask mask;
    };

    void Register(Collider* collider);
    void Unregister(Collider* collider);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);

    void MoveBodies(float deltaTime);
    void GatherEntries();
    void PushOutOfStaticSolids();
    void Refresh(Entry& entry) const;
    void PushOut(Rigidbody& body, const std::vector<std::pair<size_t, size_t>>& owned, size_t first,
                 size_t last, const std::vector<size_t>& statics);
    using PairList = std::vector<std::pair<PairKey, Pair>>; // sorted by key
    void FindPairs(PairList& found);
    void Dispatch(const ContactEvent& event) const;
    void Notify(const ContactEvent& event, Collider* self, Collider* other, Vector3 normal) const;
    [[nodiscard]] static bool StillInWorld(const ContactEvent& event);
    /// Calls `found` with each collider overlapping the sphere, in creation order, until it
    /// returns false.
    template <class F>
    void VisitOverlaps(Vector3 center, float radius, LayerMask layerMask, QueryTriggers triggers,
                       F&& found) const;

    std::vector<Collider*> _colliders; // by creation
    std::vector<Rigidbody*> _bodies;   // by creation
    std::unordered_map<const GameObject*, Rigidbody*> _bodyByObject;
    PairList _pairs;
    // Scratch lists of the step, kept to reuse their memory.
    PairList _found;
    std::vector<Entry> _entries;
    std::vector<SweepItem> _sweep;
    // The entries in the last step's sweep order, valid while the collider list is unchanged.
    std::vector<size_t> _sweepOrder;
    bool _sweepOrderValid = false;
    std::vector<ContactEvent> _events;
    std::vector<size_t> _statics;
    std::vector<std::pair<size_t, size_t>> _owned;
    mutable std::vector<ObjectHandle> _listeners;
    bool _stepping = false;
};

} // namespace Engine
