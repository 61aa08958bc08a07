/*
 * Moves a money pick-up through its life: lying collectable, flying into a stack, then flying out
 * as payment and returning to the pool. Collect and MagnetCollect switch the collider off and
 * store the target; after that the pick-up moves only when its owner calls the matching update
 * method. Both updates share StepRotationAndArrive, which ends the flight. SequenceMoveDrop hands
 * the motion to a tween instead, and its completion calls Release, which makes the pick-up
 * collectable again.
 */
#include "game/gameplay/money/CollectableResource.h"

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Core::Environment {

namespace {

// The blend of the straight flight: a normalised linear step from the current rotation.
Engine::Quaternion LerpToward(Engine::Quaternion from, Engine::Quaternion to, float t) {
    // A quaternion and its negative describe the same rotation; flipping the sign when the dot
    // product is negative makes the blend take the shorter way round.
    if (Engine::Quaternion::Dot(from, to) < 0.0f) {
        to = {-to.x, -to.y, -to.z, -to.w};
    }
    Engine::Quaternion blended{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               from.z + (to.z - from.z) * t, from.w + (to.w - from.w) * t};
    // Blending component by component shortens the quaternion, so it has to be brought back to
    // unit length to stay a rotation.
    return blended.Normalized();
}

} // namespace

int CollectableResource::CollectableMoneyLayer() {
    int layer = Engine::LayerMask::NameToLayer(LayerName);
    if (layer >= 0) {
        return layer;
    }
    // Unnamed layers are searched from the highest number down and layer 0 is never taken; if none
    // is free the result is -1. Once a layer is named, later calls find it by name above.
    for (int candidate = Engine::LayerMask::LayerCount - 1; candidate > 0; --candidate) {
        if (Engine::LayerMask::LayerToName(candidate).empty()) {
            Engine::LayerMask::SetLayerName(candidate, LayerName);
            return candidate;
        }
    }
    return -1;
}

void CollectableResource::Awake() {
    if (!_collider) {
        _collider = GetComponent<Engine::Collider>();
    }
    // Recorded before any flight changes them, so a reused pick-up can be given its original size
    // and rotation.
    _templateScale = GetTransform()->LocalScale();
    _templateRotation = GetTransform()->Rotation();
}

bool CollectableResource::CanCollect() const {
    const Engine::Collider* collider = _collider.Get();
    return collider != nullptr && collider->Enabled();
}

void CollectableResource::SetCanCollect(bool canCollect) {
    if (Engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(canCollect);
    }
}

void CollectableResource::Collect(Engine::Transform* parent, float collectSpeed, Engine::Vector3 offset) {
    SetCanCollect(false);
    GetTransform()->SetParent(parent, true);
    _isMoving = true;
    _offset = offset;
    _collectSpeed = collectSpeed;
    // Raised last, so listeners already see the new parent, the target offset and IsMoving as
    // true.
    Collected.Raise();
}

// A coroutine that may pause before the flight starts. The collider goes off before the wait, so
// another sweep during the delay finds CanCollect false, while _isMoving is set only after the
// wait, when the pick-up joins its new parent. The offset and curve are taken by value, so the
// caller's copies need not outlive the call.
Engine::Task<void> CollectableResource::MagnetCollect(Engine::Transform* parent, float collectSpeed,
                                                      Engine::Vector3 offset, float delaySeconds,
                                                      Engine::AnimationCurve animationCurve) {
    SetCanCollect(false);
    _animationCurve = std::move(animationCurve);
    _offset = offset;
    _collectSpeed = collectSpeed;
    _speedMove = Engine::Time::DeltaTime();
    Engine::Ref<CollectableResource> self(this);
    Engine::Ref<Engine::Transform> target(parent);
    // Fractions of a millisecond are cut off: 0.0625 seconds waits 62 ms, and anything under one
    // millisecond does not wait at all.
    int milliseconds = Engine::Mathf::TruncToInt(delaySeconds * 1000.0f);
    if (milliseconds > 0) {
        co_await Engine::Async::Delay(milliseconds, Engine::TimeKind::Game);
    }
    // The point under a booster may have destroyed the pick-up, or the collector may be gone.
    CollectableResource* resource = self.Get();
    Engine::Transform* stack = target.Get();
    if (resource == nullptr || stack == nullptr) {
        co_return;
    }
    resource->GetTransform()->SetParent(stack, true);
    resource->_isMoving = true;
    resource->Collected.Raise();
}

void CollectableResource::UpdateMovePosition() {
    if (!_isMoving) {
        return;
    }
    Engine::Transform* transform = GetTransform();
    // The share of the remaining distance covered this frame: speed 8 and a 0.02 second frame give
    // 0.16. Clamping to 1 keeps a long frame from overshooting the target.
    float t = Engine::Mathf::Clamp01(_collectSpeed * Engine::Time::DeltaTime());
    Engine::Vector3 position = transform->LocalPosition();
    transform->SetLocalPosition(position + (_offset - position) * t);
    StepRotationAndArrive(t);
}

void CollectableResource::UpdateMagnetMovePosition() {
    if (!_isMoving) {
        return;
    }
    Engine::Transform* transform = GetTransform();
    Engine::Vector3 p = transform->LocalPosition();
    float t = Engine::Mathf::Clamp01(_collectSpeed * Engine::Time::DeltaTime());
    float k = Engine::Mathf::Clamp01(_animationCurve.Evaluate(_timeMove));
    float x = p.x + t * (_offset.x - p.x);
    float z = p.z + t * (_offset.z - p.z);
    // This reduces to p.y + t * k * (_offset.y - p.y): with t 0.16 and k 0.5 the height closes 8%
    // of its gap while x and z close 16% of theirs.
    float y = p.y + t * ((p.y + (_offset.y - p.y) * k) - p.y);
    transform->SetLocalPosition({x, y, z});
    _timeMove += _speedMove;
    StepRotationAndArrive(t);
}

// Must run after the new position is set, because arrival is measured from it. Steps that cover a
// share of the remaining way only get closer and closer, so the snap is what ends a flight: a
// straight one from 1 unit away at a steady t of 0.16 gets within 0.05 on the 18th step.
void CollectableResource::StepRotationAndArrive(float t) {
    Engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(LerpToward(transform->LocalRotation(), Engine::Quaternion::Identity(), t));
    if (Engine::Vector3::Distance(_offset, transform->LocalPosition()) <= MinDistanceMove) {
        transform->SetLocalPosition(_offset);
        transform->SetLocalRotation(Engine::Quaternion::Identity());
        _isMoving = false;
    }
}

void CollectableResource::SequenceMoveDrop(Engine::Vector3 toPosition, float resourceDropDuration) {
    // Ends an earlier drop first, so two sequences never drive the same transform.
    _sequence.Kill();
    // A coin paid before it reached its place in the stack stops flying there.
    _isMoving = false;
    Engine::Transform* transform = GetTransform();
    Engine::Ref<CollectableResource> self(this);
    _sequence = Engine::Tweens::NewSequence();
    // Join runs the shrinking alongside the move, so completion comes after both. InBack pulls
    // slightly backwards before heading for the target.
    _sequence
        .Append(
            Engine::Tweens::Move(transform, toPosition, resourceDropDuration).SetEase(Engine::Ease::InBack))
        .Join(Engine::Tweens::Scale(transform, Engine::Vector3::Zero(), resourceDropDuration)
                  .SetEase(Engine::Ease::InBack))
        .OnComplete([self] {
            // The pick-up may have been destroyed by the time the sequence completes, hence the
            // Ref instead of a captured this.
            if (CollectableResource* resource = self.Get()) {
                resource->Release();
            }
        });
}

// The state is reset before the base class parks the object, so the next user gets a collectable,
// resting pick-up. The scale is not restored here: a paid coin arrives with scale zero, and
// TemplateScale holds the size to give back.
void CollectableResource::Release() {
    SetCanCollect(true);
    _isMoving = false;
    _offset = Engine::Vector3::Zero();
    Poolable::Release();
}

void CollectableResource::OnDestroy() {
    // A sequence left running would go on driving the transform of a destroyed object.
    _sequence.Kill();
}

} // namespace Core::Environment
