#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOf.h"

#include <vector>

/// Shortcuts that tween a transform. Each is bound to the transform: kill-by-target on it finds
/// them, and destroying its object ends them quietly. Values start from where the transform is when
/// the tween first moves (after its delay).
namespace Engine::Tweens {

/// How a rotation tween turns.
enum class RotateMode {
    Shortest, ///< the shortest way to the end orientation
    Beyond360 ///< through the Euler angles themselves, so 0 to 720 on y turns twice round
};

/// World position.
TweenOf<Vector3> Move(Transform* transform, Vector3 end, float duration);
TweenOf<float> MoveX(Transform* transform, float end, float duration);
TweenOf<float> MoveY(Transform* transform, float end, float duration);
TweenOf<float> MoveZ(Transform* transform, float end, float duration);
/// Local position.
TweenOf<Vector3> LocalMove(Transform* transform, Vector3 end, float duration);
TweenOf<float> LocalMoveX(Transform* transform, float end, float duration);
TweenOf<float> LocalMoveY(Transform* transform, float end, float duration);
TweenOf<float> LocalMoveZ(Transform* transform, float end, float duration);

/// Local scale, on every axis or on one.
TweenOf<Vector3> Scale(Transform* transform, Vector3 end, float duration);
TweenOf<Vector3> Scale(Transform* transform, float end, float duration);
TweenOf<float> ScaleX(Transform* transform, float end, float duration);
TweenOf<float> ScaleY(Transform* transform, float end, float duration);
TweenOf<float> ScaleZ(Transform* transform, float end, float duration);

/// World rotation to the Euler angles `endDegrees`.
Tween Rotate(Transform* transform, Vector3 endDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
/// Local rotation to the Euler angles `endDegrees`.
Tween LocalRotate(Transform* transform, Vector3 endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
/// Rotations from the Euler angles `startDegrees` (shown at once) to `endDegrees`. Read back from the
/// transform, angles come out in 0..360, so a turn from -90 to 90 needs its start given here.
Tween Rotate(Transform* transform, Vector3 startDegrees, Vector3 endDegrees, float duration, RotateMode mode);
Tween LocalRotate(Transform* transform, Vector3 startDegrees, Vector3 endDegrees, float duration,
                  RotateMode mode);

/// Pushes the local scale by `punch` and springs back to where it was: `vibrato` swings, the ones
/// back past the start scaled by `elasticity` (0..1). Linear unless eased otherwise.
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
/// The same on the local position.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
/// The same on the local Euler angles (degrees).
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

/// Moves through `waypoints` (world positions) in straight segments at an even speed, from where
/// the transform is. The ease maps time to the distance travelled.
Tween Path(Transform* transform, std::vector<Vector3> waypoints, float duration);
/// The same through local positions.
Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration);

/// Moves to `end` (world position) in `jumps` hops of `power` height. The ease maps time to the
/// ground covered; the hops keep an even rhythm.
Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float duration);
/// The same in local space.
Tween LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);

} // namespace Engine::Tweens
