/*
 * Builds world shapes from sizes and yaw, and answers how two of them meet and where a ray enters
 * one. ComputeContact and RaycastShape pick a routine by the kinds of shape involved. Work with a
 * box is done in the box's own frame, where its faces line up with the axes, and the result is
 * turned back to world space. Both kinds of shape stay upright, so heights can be solved apart
 * from the horizontal plane. The functions keep no state and read only their arguments.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Anything smaller is treated as zero wherever the code would otherwise divide by it.
constexpr float Tiny = 1e-6f;

// Measures the offset along the box's own axes. At a yaw of 90 degrees (cos 0, sin 1) a point 1
// along world x from the centre lands at local z = 1.
Vector3 ToLocal(const ColliderShape& box, Vector3 point) {
    Vector3 d = point - box.center;
    return {d.x * box.cosYaw - d.z * box.sinYaw, d.y, d.x * box.sinYaw + d.z * box.cosYaw};
}

Vector3 DirectionToLocal(const ColliderShape& box, Vector3 d) {
    return {d.x * box.cosYaw - d.z * box.sinYaw, d.y, d.x * box.sinYaw + d.z * box.cosYaw};
}

// The inverse of DirectionToLocal: at a yaw of 90 degrees, local (0, 0, 1) becomes world (1, 0, 0)
// again.
Vector3 DirectionToWorld(const ColliderShape& box, Vector3 l) {
    return {l.x * box.cosYaw + l.z * box.sinYaw, l.y, -l.x * box.sinYaw + l.z * box.cosYaw};
}

Vector3 PointToWorld(const ColliderShape& box, Vector3 l) {
    return box.center + DirectionToWorld(box, l);
}

// A point already inside the box comes back unchanged, because clamping does not move it.
Vector3 ClosestPointOnBox(const ColliderShape& box, Vector3 point) {
    Vector3 l = ToLocal(box, point);
    const Vector3 h = box.halfSize;
    return PointToWorld(box,
                        {std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y), std::clamp(l.z, -h.z, h.z)});
}

/// The heights where two vertical ranges are closest: one shared height when they overlap.
void ClosestHeights(float aLo, float aHi, float bLo, float bHi, float& atA, float& atB) {
    float lo = std::max(aLo, bLo);
    float hi = std::min(aHi, bHi);
    if (lo <= hi) {
        // Every shared height is equally close, so the middle is taken: 0 to 2 and 1 to 5 share 1
        // to 2, giving 1.5.
        atA = atB = (lo + hi) * 0.5f;
    } else if (aLo > bHi) {
        // The ranges are apart, so the facing ends are closest.
        atA = aLo;
        atB = bHi;
    } else {
        atA = aHi;
        atB = bLo;
    }
}

// Both axes are vertical, so the closest heights alone give the closest points of the two
// segments. Two capsules of radius 0.5 whose axes are 0.8 apart at a shared height get a
// separation of -0.2.
ShapeContact CapsuleCapsule(const ColliderShape& a, const ColliderShape& b) {
    float ya = 0.0f;
    float yb = 0.0f;
    ClosestHeights(a.center.y - a.halfSegment, a.center.y + a.halfSegment, b.center.y - b.halfSegment,
                   b.center.y + b.halfSegment, ya, yb);
    Vector3 pa{a.center.x, ya, a.center.z};
    Vector3 pb{b.center.x, yb, b.center.z};
    Vector3 d = pa - pb;
    float dist = d.Magnitude();
    // Coincident axes give no direction: push along +x so the outcome is still fixed.
    Vector3 n = dist > Tiny ? d / dist : Vector3::Right();
    ShapeContact contact;
    contact.normal = n;
    contact.separation = dist - a.radius - b.radius;
    // Midway between the two surface points on the line joining the axes.
    contact.point = ((pa - n * a.radius) + (pb + n * b.radius)) * 0.5f;
    return contact;
}

// Yaw leaves heights alone, so the capsule is still upright in the box's frame. The normal points
// from the box toward the capsule; ComputeContact flips it when the box comes first.
ShapeContact CapsuleBox(const ColliderShape& capsule, const ColliderShape& box) {
    const Vector3 l = ToLocal(box, capsule.center);
    const Vector3 h = box.halfSize;
    const float segLo = l.y - capsule.halfSegment;
    const float segHi = l.y + capsule.halfSegment;
    float ySeg = 0.0f;
    float yBox = 0.0f;
    ClosestHeights(segLo, segHi, -h.y, h.y, ySeg, yBox);
    const Vector3 onAxis{l.x, ySeg, l.z};
    // With a vertical axis, x and z can be clamped without regard to the height chosen above.
    const Vector3 onBox{std::clamp(l.x, -h.x, h.x), yBox, std::clamp(l.z, -h.z, h.z)};
    const Vector3 d = onAxis - onBox;
    const float dist = d.Magnitude();

    ShapeContact contact;
    if (dist > Tiny) {
        Vector3 n = d / dist;
        contact.normal = DirectionToWorld(box, n);
        contact.separation = dist - capsule.radius;
        contact.point = PointToWorld(box, (onBox + (onAxis - n * capsule.radius)) * 0.5f);
        return contact;
    }

    // The axis runs through the box: leave by the nearest face (horizontal faces win ties).
    struct Face {
        // How far the axis must travel to be clear of this face; the radius is added afterwards.
        float depth;
        Vector3 normal;
        Vector3 surface;
    };
    // The whole segment has to clear the top or bottom, so those depths start from its far end.
    // With half sizes of 1, the axis at x = 0.7, z = 0 and a segment from -0.5 to 0.5, the depths
    // are 0.3, 1.7, 1, 1, 1.5 and 1.5. The capsule leaves through +x, and a radius of 0.5 makes
    // the separation -0.8.
    const Face faces[] = {
        {h.x - l.x, {1, 0, 0}, {h.x, ySeg, l.z}},  {h.x + l.x, {-1, 0, 0}, {-h.x, ySeg, l.z}},
        {h.z - l.z, {0, 0, 1}, {l.x, ySeg, h.z}},  {h.z + l.z, {0, 0, -1}, {l.x, ySeg, -h.z}},
        {h.y - segLo, {0, 1, 0}, {l.x, h.y, l.z}}, {segHi + h.y, {0, -1, 0}, {l.x, -h.y, l.z}},
    };
    const Face* best = &faces[0];
    for (const Face& face : faces) {
        if (face.depth < best->depth) {
            best = &face;
        }
    }
    contact.normal = DirectionToWorld(box, best->normal);
    contact.separation = -(best->depth + capsule.radius);
    contact.point = PointToWorld(box, best->surface);
    return contact;
}

/// Half the width of `box` along the horizontal unit axis (x, z).
float ExtentAlong(const ColliderShape& box, float x, float z) {
    // Adds the reach of both box axes along the direction: half sizes of 1 turned by 45 degrees
    // reach about 0.707 + 0.707 = 1.414 along world x.
    float alongX = std::abs(box.cosYaw * x - box.sinYaw * z);
    float alongZ = std::abs(box.sinYaw * x + box.cosYaw * z);
    return box.halfSize.x * alongX + box.halfSize.z * alongZ;
}

ShapeContact BoxBox(const ColliderShape& a, const ColliderShape& b) {
    const Vector3 d = a.center - b.center;
    const float axes[4][2] = {
        {a.cosYaw, -a.sinYaw}, {a.sinYaw, a.cosYaw}, {b.cosYaw, -b.sinYaw}, {b.sinYaw, b.cosYaw}};
    float bestOverlap = std::numeric_limits<float>::infinity();
    Vector3 normal = Vector3::Right();
    for (const auto& axis : axes) {
        float along = d.x * axis[0] + d.z * axis[1];
        float overlap = ExtentAlong(a, axis[0], axis[1]) + ExtentAlong(b, axis[0], axis[1]) - std::abs(along);
        if (overlap < bestOverlap) {
            bestOverlap = overlap;
            float sign = along >= 0.0f ? 1.0f : -1.0f;
            normal = {axis[0] * sign, 0.0f, axis[1] * sign};
        }
    }
    float overlapY = a.halfSize.y + b.halfSize.y - std::abs(d.y);
    // The vertical must be strictly better, so a tie pushes sideways.
    if (overlapY < bestOverlap) {
        bestOverlap = overlapY;
        normal = {0.0f, d.y >= 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    ShapeContact contact;
    contact.normal = normal;
    contact.separation = -bestOverlap;
    contact.point = (ClosestPointOnBox(b, a.center) + ClosestPointOnBox(a, b.center)) * 0.5f;
    return contact;
}

/// The nearer root of a ray entering a sphere, when the origin is outside it.
std::optional<float> EnterSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    Vector3 o = origin - center;
    // With a unit direction the distance t solves t² + 2bt + c = 0. From 5 units before the centre
    // of a sphere of radius 1, b = -5, c = 24 and disc = 1, so t = 4.
    float b = Vector3::Dot(o, direction);
    float c = Vector3::Dot(o, o) - radius * radius;
    float disc = b * b - c;
    if (c <= 0.0f || disc < 0.0f) {
        return std::nullopt;
    }
    float t = -b - std::sqrt(disc);
    return t >= 0.0f ? std::optional<float>(t) : std::nullopt;
}

std::optional<ShapeRayHit> RaycastCapsule(const ColliderShape& s, Vector3 origin, Vector3 direction) {
    const float lo = s.center.y - s.halfSegment;
    const float hi = s.center.y + s.halfSegment;
    Vector3 nearestOnAxis{s.center.x, std::clamp(origin.y, lo, hi), s.center.z};
    // Rejects a start inside first. Otherwise a ray starting in the middle part could report
    // entering a cap sphere from within the capsule.
    if ((origin - nearestOnAxis).SqrMagnitude() <= s.radius * s.radius) {
        return std::nullopt;
    }
    std::optional<ShapeRayHit> best;
    auto offer = [&](float t, Vector3 normal) {
        if (!best || t < best->distance) {
            best = ShapeRayHit{t, normal};
        }
    };
    const float ox = origin.x - s.center.x;
    const float oz = origin.z - s.center.z;
    const float a = direction.x * direction.x + direction.z * direction.z;
    // A nearly vertical ray cannot enter through the side, and a is the divisor below.
    if (a > Tiny) {
        float b = ox * direction.x + oz * direction.z;
        float c = ox * ox + oz * oz - s.radius * s.radius;
        float disc = b * b - a * c;
        if (c > 0.0f && disc >= 0.0f) {
            float t = (-b - std::sqrt(disc)) / a;
            float y = origin.y + direction.y * t;
            // Beyond the segment's ends the surface belongs to the caps, so a side hit counts only
            // between lo and hi.
            if (t >= 0.0f && y >= lo && y <= hi) {
                Vector3 p = origin + direction * t;
                offer(t, Vector3{p.x - s.center.x, 0.0f, p.z - s.center.z} / s.radius);
            }
        }
    }
    // Whole spheres are enough: their inner halves lie within the capsule, so a hit there is never
    // nearer than the true entry.
    for (float capY : {lo, hi}) {
        Vector3 cap{s.center.x, capY, s.center.z};
        if (auto t = EnterSphere(origin, direction, cap, s.radius)) {
            offer(*t, ((origin + direction * *t) - cap) / s.radius);
        }
    }
    return best;
}

// Cuts the ray with the pair of faces on each axis. The ray is inside the box between the latest
// entry and the earliest exit, and the axis of that latest entry gives the normal.
std::optional<ShapeRayHit> RaycastBox(const ColliderShape& box, Vector3 origin, Vector3 direction) {
    const Vector3 o = ToLocal(box, origin);
    const Vector3 dl = DirectionToLocal(box, direction);
    const float origins[3] = {o.x, o.y, o.z};
    const float dirs[3] = {dl.x, dl.y, dl.z};
    const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dirs[i]) < Tiny) {
            // Parallel to these faces, the ray never crosses them, so it must already run between
            // them.
            if (std::abs(origins[i]) > half[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-half[i] - origins[i]) / dirs[i];
        float t2 = (half[i] - origins[i]) / dirs[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // With a half size of 1, a ray from x = -3 along +x gets t1 = 2 and t2 = 4; it enters at 2
        // and the normal faces -x, against the ray.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = dirs[i] > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t2);
    }
    if (enter > leave || enter < 0.0f) {
        return std::nullopt; // a miss, a box behind, or an origin inside
    }
    Vector3 n;
    (enterAxis == 0 ? n.x : enterAxis == 1 ? n.y : n.z) = enterSign;
    return ShapeRayHit{enter, DirectionToWorld(box, n)};
}

} // namespace

// A sphere is a capsule whose halfSegment keeps its default of 0, so it needs no routines of its
// own. A negative radius becomes 0.
ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.center = center;
    shape.radius = std::max(radius, 0.0f);
    return shape;
}

ColliderShape ColliderShape::Capsule(Vector3 center, float radius, float height) {
    ColliderShape shape = Sphere(center, radius);
    // Height 2 with radius 0.5 leaves 0.5 on each side of the centre; height 0.8 would give -0.1
    // and is held at 0.
    shape.halfSegment = std::max(height * 0.5f - shape.radius, 0.0f);
    return shape;
}

ColliderShape ColliderShape::Box(Vector3 center, Vector3 size, float yawDegrees) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    // Absolute values keep the half sizes usable as clamp limits when a size is negative.
    shape.halfSize = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
    float radians = yawDegrees * Mathf::Deg2Rad;
    shape.cosYaw = std::cos(radians);
    shape.sinYaw = std::sin(radians);
    return shape;
}

Bounds ColliderShape::WorldBounds() const {
    if (kind == Kind::Capsule) {
        return Bounds(center, Vector3{radius, halfSegment + radius, radius} * 2.0f);
    }
    float c = std::abs(cosYaw);
    float s = std::abs(sinYaw);
    // Each world axis takes a share of both turned sides: half sizes of 2 by 1 at 90 degrees give
    // 1 on x and 2 on z.
    Vector3 extents{c * halfSize.x + s * halfSize.z, halfSize.y, s * halfSize.x + c * halfSize.z};
    return Bounds(center, extents * 2.0f);
}

ShapeContact ComputeContact(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Capsule && b.kind == Kind::Capsule) {
        return CapsuleCapsule(a, b);
    }
    if (a.kind == Kind::Capsule) {
        return CapsuleBox(a, b);
    }
    if (b.kind == Kind::Capsule) {
        // Only the normal depends on the order of the shapes; separation and point stay as they
        // are.
        ShapeContact flipped = CapsuleBox(b, a);
        flipped.normal = -flipped.normal;
        return flipped;
    }
    return BoxBox(a, b);
}

std::optional<ShapeRayHit> RaycastShape(const ColliderShape& shape, Vector3 origin, Vector3 direction,
                                        float maxDistance) {
    std::optional<ShapeRayHit> hit = shape.kind == ColliderShape::Kind::Capsule
                                         ? RaycastCapsule(shape, origin, direction)
                                         : RaycastBox(shape, origin, direction);
    if (hit && hit->distance > maxDistance) {
        return std::nullopt;
    }
    return hit;
}

} // namespace Engine
