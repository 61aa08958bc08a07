#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "framework/pools/Poolable.h"

namespace Core::Environment {

/// A pooled money pick-up. It lies on a spawn point with its collider on (CanCollect) until a
/// collector takes it: the collider goes off at once, so it is never counted twice, and it flies
/// in its new parent's local space toward its place in the stack, one step per call of
/// UpdateMovePosition (straight) or UpdateMagnetMovePosition (along a height curve). Paid coins fly
/// to a world position, shrink and return to the pool.
///
/// Its collider is the first one on its object, on the "CollectableMoney" layer.
class CollectableResource : public Orvelle::Core::Poolable {
public:
    /// The layer every pick-up's collider is on.
    static constexpr const char* LayerName = "CollectableMoney";
    /// The layer's number; names a free layer "CollectableMoney" when no layer has that name yet.
    [[nodiscard]] static int CollectableMoneyLayer();

    /// Within this distance of its target a flight snaps onto it and ends.
    static constexpr float MinDistanceMove = 0.05f;

    /// Raised when the pick-up starts flying to a collector.
    Engine::Event<> Collected;

    /// Whether its collider is enabled: only then can it be collected.
    [[nodiscard]] bool CanCollect() const;
    void SetCanCollect(bool canCollect);
    /// True while it flies to its place in a stack.
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] Engine::Vector3 Offset() const { return _offset; }
    /// The scale and world rotation the template built it with (a paid coin is parked shrunk).
    [[nodiscard]] Engine::Vector3 TemplateScale() const { return _templateScale; }
    [[nodiscard]] Engine::Quaternion TemplateRotation() const { return _templateRotation; }

    /// A straight flight under `parent` toward local position `offset`, starting at once.
    void Collect(Engine::Transform* parent, float collectSpeed, Engine::Vector3 offset);
    /// A magnet flight: uncollectable at once, flying after `delaySeconds` (whole milliseconds of
    /// game time). Completes when the flight has started, or quietly when the parent or the
    /// pick-up is gone by then.
    Engine::Task<void> MagnetCollect(Engine::Transform* parent, float collectSpeed, Engine::Vector3 offset,
                                     float delaySeconds, Engine::AnimationCurve animationCurve);

    /// One frame of the straight flight (nothing when not moving).
    void UpdateMovePosition();
    /// One frame of the magnet flight: x and z approach the target as in the straight flight, y only
    /// by the share the height curve gives at the flight's curve time.
    void UpdateMagnetMovePosition();

    /// The flight into a pedestal: to `toPosition` (world) while shrinking to nothing over
    /// `resourceDropDuration` seconds, then back to the pool.
    void SequenceMoveDrop(Engine::Vector3 toPosition, float resourceDropDuration);

    /// Collider on, not moving, no offset; then back to the pool.
    void Release() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StepRotationAndArrive(float t);

    Engine::Ref<Engine::Collider> _collider;
    bool _isMoving = false;
    Engine::Vector3 _offset;
    float _collectSpeed = 0.0f;
    float _speedMove = 0.0f;
    Engine::AnimationCurve _animationCurve;
    float _timeMove = 0.0f;
    Engine::Sequence _sequence;
    Engine::Vector3 _templateScale = Engine::Vector3::One();
    Engine::Quaternion _templateRotation = Engine::Quaternion::Identity();
};

} // namespace Core::Environment
