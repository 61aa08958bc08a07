/*
 * Drives a rigidbody along the facing of its transform and reports the speed to the animator
 * wrapper. Move turns part of the way to the asked direction, then sets the velocity; Stop zeroes
 * both speeds. Init must come first, since Move and Stop do nothing before it.
 */
#include "game/gameplay/entities/MovementBase.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Core::Entities {

void MovementBase::Init(AnimatorInterlayer* animator, float movementSpeed, float rotationSpeed) {
    _animator = animator;
    _movementSpeed = movementSpeed;
    _rotationSpeed = rotationSpeed;
    _isInit = true;
}

bool MovementBase::IsMoving() const {
    const Engine::Rigidbody* body = _rigidbody.Get();
    return body != nullptr && body->Velocity().Magnitude() > CONST_MIN_VALUE;
}

void MovementBase::Move(Engine::Vector3 direction) {
    if (!_isInit) {
        return;
    }
    if (direction.SqrMagnitude() == 0.0f || !CanMove()) {
        Stop();
        return;
    }
    RotateTo(direction);
    Move();
}

void MovementBase::RotateTo(Engine::Vector3 direction) {
    const Engine::Vector3 normalised = direction.Normalized();
    const Engine::Vector3 target{normalised.x, 0.0f, normalised.z};
    // The rotation speed is the share of the turn made per call: at 0.5, facing (0, 0, 1) with
    // target (1, 0, 0) blends to (0.5, 0, 0.5), normalised to about (0.71, 0, 0.71).
    const float t = Engine::Mathf::Clamp(_rotationSpeed, 0.0f, 1.0f);
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 current = transform->Forward();
    const Engine::Vector3 facing = current + (target - current) * t;
    if (facing.SqrMagnitude() > 0.0f) {
        transform->SetForward(facing.Normalized());
    }
}

void MovementBase::Move() {
    Engine::Rigidbody* body = _rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    body->SetVelocity(GetTransform()->Forward() * _movementSpeed);
    if (AnimatorInterlayer* animator = _animator.Get()) {
        animator->SetSpeed(body->Velocity().Magnitude());
    }
}

void MovementBase::Stop() {
    if (!_isInit) {
        return;
    }
    if (Engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetVelocity(Engine::Vector3::Zero());
    }
    if (AnimatorInterlayer* animator = _animator.Get()) {
        animator->SetSpeed(0.0f);
    }
}

void MovementBase::SetPause(bool pause) {
    // Runs on pausing and on resuming alike, so no old velocity or run animation carries over.
    Stop();
    _isPause = pause;
    if (AnimatorInterlayer* animator = _animator.Get()) {
        animator->EnableAnimator(!pause);
    }
}

} // namespace Core::Entities
