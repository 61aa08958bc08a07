/*
 * Turns requests to animate a transform into tweens. Single properties go through the generic To
 * and Punch helpers with a getter and a setter, while paths and jumps have node classes of their
 * own. Those nodes read their start in Startup and compute a whole position from the loop time in
 * Apply, so no step builds on the one before. Both check the target before they touch the
 * transform, because the accessors hold a plain pointer to it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TweenControl.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::Tweens {

namespace {

using Engine::detail::TweenControl;
using Engine::detail::TweenMove;
using Engine::detail::TweenNode;
using Getter = std::function<Vector3()>;
using Setter = std::function<void(Vector3)>;

void Bind(TweenNode& node, const Transform* transform) {
    if (transform != nullptr) {
        node.bound = true;
        // Keeps a handle rather than the pointer, so the node can still ask about the target after
        // the object is gone.
        node.target = transform->Handle();
    }
}

// Straight segments through the waypoints, travelled at an even speed.
class PathTween final : public TweenNode {
public:
    PathTween(uint64_t id, Getter getter, Setter setter, std::vector<Vector3> waypoints, double duration)
        : TweenNode(id, duration), _getter(std::move(getter)), _setter(std::move(setter)),
          _waypoints(std::move(waypoints)) {}

protected:
    // Builds two parallel lists: the points, led by the current position, and the distance from
    // the start to each point. Points at x = 0, 2 and 8 give lengths 0, 2 and 8. Both lists are
    // refilled from scratch, so another startup measures from wherever the transform is then. The
    // start is always present, so neither list is empty even with no waypoints.
    void Startup() override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        _points.clear();
        _points.push_back(_getter());
        _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
        _lengths.assign(1, 0.0f);
        for (size_t i = 1; i < _points.size(); ++i) {
            _lengths.push_back(_lengths.back() + Vector3::Distance(_points[i - 1], _points[i]));
        }
    }

    void Apply(double loopTime, int loop, TweenMove /*move*/) override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        Vector3 offset;
        if (loopType == LoopType::Incremental && loop > 0) {
            // Each pass is shifted by the whole start-to-end change: a path from x = 0 to x = 8
            // runs from 16 to 24 in loop 2, counting from 0.
            offset = (_points.back() - _points.front()) * static_cast<float>(loop);
        }
        // The clamp holds eases that overshoot at the ends of the path, since there is no segment
        // beyond them to follow.
        _setter(PointAt(Mathf::Clamp01(EasedProgress(loopTime))) + offset);
    }

private:
    // Finds the segment that holds the distance travelled, then interpolates inside it. With
    // lengths 0, 2 and 8, progress 0.5 is distance 4; the first length above 4 is at index 2, so t
    // = (4 - 2) / 6, a third of the way along the second segment. A path of no length goes
    // straight to its last point, and progress 1 returns that point exactly.
    Vector3 PointAt(float progress) const {
        float total = _lengths.back();
        if (progress >= 1.0f || total <= 0.0f) {
            return _points.back();
        }
        float distance = progress * total;
        // upper_bound looks for a length strictly greater than the distance. As the first length
        // is 0, the index is at least 1 and i - 1 is valid; repeated waypoints, which add equal
        // lengths, are stepped over.
        auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
        size_t i = static_cast<size_t>(after - _lengths.begin());
        // Rounding can bring the distance up to the total, and then no length is greater.
        if (i >= _points.size()) {
            return _points.back();
        }
        float segment = _lengths[i] - _lengths[i - 1];
        float t = segment > 0.0f ? (distance - _lengths[i - 1]) / segment : 1.0f;
        return Vector3::LerpUnclamped(_points[i - 1], _points[i], t);
    }

    Getter _getter;
    Setter _setter;
    std::vector<Vector3> _waypoints;
    std::vector<Vector3> _points;
    std::vector<float> _lengths;
};

// Ground covered follows the ease; each hop is a parabola of the same length in time.
class JumpTween final : public TweenNode {
public:
    // A jump count of zero or less is taken as one hop.
    JumpTween(uint64_t id, Getter getter, Setter setter, Vector3 end, float power, int jumps, double duration)
        : TweenNode(id, duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end),
          _power(power), _jumps(std::max(jumps, 1)) {}

protected:
    void Startup() override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        _start = _getter();
    }

    // Adds two independent motions: a line from start to end that follows the ease, and a height
    // that follows plain time. The ground part is not clamped, so an overshooting ease carries the
    // transform past the end and back.
    void Apply(double loopTime, int loop, TweenMove /*move*/) override {
        if (!OwnTargetAlive()) {
            MarkLost();
            return;
        }
        Vector3 offset;
        if (loopType == LoopType::Incremental && loop > 0) {
            offset = (_end - _start) * static_cast<float>(loop);
        }
        // A tween of no duration counts as finished, which also avoids dividing by zero.
        float t = duration > 0.0 ? static_cast<float>(loopTime / duration) : 1.0f;
        float ground = EasedProgress(loopTime);
        // The fraction of this product is the place within the current hop. With 2 jumps, t = 0.25
        // gives 0.5, the top of the first hop, and t = 0.5 gives 1.0, whose fraction 0 is the
        // landing between the two.
        float hop = t * static_cast<float>(_jumps);
        hop -= std::floor(hop);
        // The factor 4 makes the peak equal `_power`: at hop 0.5 the height is 4 * power * 0.5 *
        // 0.5. The last moment is set to 0 so that the jump lands exactly.
        float height = t >= 1.0f ? 0.0f : 4.0f * _power * hop * (1.0f - hop);
        // Uses the end itself at full progress, so interpolation rounding cannot leave the
        // transform slightly off.
        Vector3 position = ground == 1.0f ? _end : Vector3::LerpUnclamped(_start, _end, ground);
        _setter(position + offset + Vector3::Up() * height);
    }

private:
    Getter _getter;
    Setter _setter;
    Vector3 _start;
    Vector3 _end;
    float _power;
    int _jumps;
};

// Makes a node under a fresh id, binds it, then gives it away to TweenControl. Binding has to come
// first, because the local pointer is empty after the move; the handle returned refers to the
// tween by id only.
template <class TNode, class... Args>
Tween AddNode(const Transform* transform, Args&&... args) {
    auto node = std::make_unique<TNode>(TweenControl::NextId(), std::forward<Args>(args)...);
    Bind(*node, transform);
    return Tween::FromId(TweenControl::Add(std::move(node)));
}

Getter WorldPosition(Transform* t) {
    return [t] { return t->Position(); };
}
Setter SetWorldPosition(Transform* t) {
    return [t](Vector3 v) { t->SetPosition(v); };
}
Getter LocalPosition(Transform* t) {
    return [t] { return t->LocalPosition(); };
}
Setter SetLocalPosition(Transform* t) {
    return [t](Vector3 v) { t->SetLocalPosition(v); };
}

} // namespace

// Getter and setter must belong to the same space. A world getter with a local setter would make a
// parented transform jump on the first step.
TweenOf<Vector3> Move(Transform* transform, Vector3 end, float duration) {
    return To(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

namespace {
// Tweens one axis of a vector property of the transform; the other two keep their values at each step.
TweenOf<float> AxisTween(Transform* t, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                         int axis, float end, float duration) {
    // Returns a reference into the vector, so one lambda serves for both reading and writing the
    // axis. 0 is x, 1 is y, and other values mean z.
    auto channel = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    return To(
        t,
        [t, get, channel] {
            Vector3 v = (t->*get)();
            return channel(v);
        },
        [t, get, set, channel](float value) {
            // The vector is read afresh at each step, so MoveX and MoveY can run together on one
            // transform. A copy kept from the start would undo the other tween's progress.
            Vector3 v = (t->*get)();
            channel(v) = value;
            (t->*set)(v);
        },
        end, duration);
}
} // namespace

TweenOf<float> MoveX(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 0, end, duration);
}

TweenOf<float> MoveY(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 1, end, duration);
}

TweenOf<float> MoveZ(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::Position, &Transform::SetPosition, 2, end, duration);
}

TweenOf<float> LocalMoveX(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, end, duration);
}

TweenOf<float> LocalMoveY(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, end, duration);
}

TweenOf<float> LocalMoveZ(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, end, duration);
}

TweenOf<float> ScaleX(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, end, duration);
}

TweenOf<float> ScaleY(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, end, duration);
}

TweenOf<float> ScaleZ(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, end, duration);
}

TweenOf<Vector3> LocalMove(Transform* transform, Vector3 end, float duration) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

TweenOf<Vector3> Scale(Transform* transform, Vector3 end, float duration) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

TweenOf<Vector3> Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// The modes differ in what is interpolated. From 0, an end of 370 on y turns 10 degrees as a
// quaternion, since both name the same orientation, but 370 degrees as Euler angles.
Tween Rotate(Transform* transform, Vector3 endDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return To(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, endDegrees, duration);
    }
    return To(transform, &Transform::Rotation, &Transform::SetRotation, Quaternion::Euler(endDegrees),
              duration);
}

Tween LocalRotate(Transform* transform, Vector3 endDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return To(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endDegrees,
                  duration);
    }
    return To(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
              Quaternion::Euler(endDegrees), duration);
}

// From supplies the start in the same form as the end: angles for Beyond360, a quaternion
// otherwise. Without it, a start of -90 could be read back as 270, and a turn to 90 would run 180
// degrees backwards instead of forwards.
Tween Rotate(Transform* transform, Vector3 startDegrees, Vector3 endDegrees, float duration,
             RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return To(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, endDegrees, duration)
            .From(startDegrees);
    }
    return To(transform, &Transform::Rotation, &Transform::SetRotation, Quaternion::Euler(endDegrees),
              duration)
        .From(Quaternion::Euler(startDegrees));
}

Tween LocalRotate(Transform* transform, Vector3 startDegrees, Vector3 endDegrees, float duration,
                  RotateMode mode) {
    if (mode == RotateMode::Beyond360) {
        return To(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, endDegrees,
                  duration)
            .From(startDegrees);
    }
    return To(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
              Quaternion::Euler(endDegrees), duration)
        .From(Quaternion::Euler(startDegrees));
}

Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}

Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, LocalPosition(t), SetLocalPosition(t), punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(
        t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, punch,
        duration, vibrato, elasticity);
}

// The waypoints leave out the starting position, which the node adds itself: two waypoints make
// three points and two segments.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration) {
    return AddNode<PathTween>(t, WorldPosition(t), SetWorldPosition(t), std::move(waypoints), duration);
}

Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration) {
    return AddNode<PathTween>(t, LocalPosition(t), SetLocalPosition(t), std::move(waypoints), duration);
}

Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    return AddNode<JumpTween>(t, WorldPosition(t), SetWorldPosition(t), end, power, jumps, duration);
}

// The hop height is added along Vector3::Up() in local coordinates, so under a tilted parent the
// arc tilts as well.
Tween LocalJump(Transform* t, Vector3 end, float power, int jumps, float duration) {
    return AddNode<JumpTween>(t, LocalPosition(t), SetLocalPosition(t), end, power, jumps, duration);
}

} // namespace Engine::Tweens
