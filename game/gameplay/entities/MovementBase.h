#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/IEntityMovement.h"

namespace Core::Entities {

/// Turns its entity toward a wanted direction and drives the body forward the way it faces, telling
/// the animator wrapper the speed. Inert until Init. Pause and the CanMove switch are independent:
/// either one stops the body, and neither resets the other.
///
///     movement->SetRigidbody(body);
///     movement->Init(animator, 5.0f, 1.0f); // rotation 1: faces the asked direction at once
///     movement->Move({1, 0, 0});
class MovementBase : public Engine::Component, public IEntityMovement {
public:
    /// Below this speed the body counts as standing still.
    static constexpr float CONST_MIN_VALUE = 0.001f;

    void Init(AnimatorInterlayer* animator, float movementSpeed, float rotationSpeed);
    void SetRigidbody(Engine::Rigidbody* rigidbody) { _rigidbody = rigidbody; }
    void SetSpeed(float movementSpeed) { _movementSpeed = movementSpeed; }
    [[nodiscard]] float MovementSpeed() const { return _movementSpeed; }
    [[nodiscard]] bool IsInitialised() const { return _isInit; }

    [[nodiscard]] bool CanMove() const override { return !_isPause && _canMove; }
    void SetCanMove(bool canMove) override { _canMove = canMove; }
    /// True while the body moves faster than CONST_MIN_VALUE.
    [[nodiscard]] bool IsMoving() const;

    /// Faces `direction` (by the rotation fraction) and moves; a zero direction or a blocked
    /// movement stops instead.
    virtual void Move(Engine::Vector3 direction);
    /// Zero velocity and animator speed 0.
    void Stop();
    /// Stops, then blocks or allows moving and freezes or resumes the animator.
    void SetPause(bool pause) override;

protected:
    void RotateTo(Engine::Vector3 direction);
    /// Velocity = forward × speed; the animator gets the speed reached.
    void Move();

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<AnimatorInterlayer> _animator;
    float _movementSpeed = 0.0f;
    float _rotationSpeed = 1.0f;
    bool _isInit = false;
    bool _isPause = false;
    bool _canMove = true;
};

} // namespace Core::Entities
