#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

/// A corner of a polygon being clipped: a camera-space position and its texture coordinate.
struct ClipVertex {
    Vector3 position;
    Vector2 uv;
};

/// The most corners a triangle can have after the renderer's three clip planes.
inline constexpr int MaxClipVertices = 9;

/// Keeps the part of the convex polygon `in` (n corners) where `distance(corner) >= 0`, writing
/// the corners to `out` (room for MaxClipVertices) and returning how many there are (0 when
/// nothing is left). Positions and texture coordinates are interpolated along cut edges.
template <class Distance>
int ClipPolygon(const ClipVertex* in, int n, ClipVertex* out, Distance&& distance) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = distance(a);
        float db = distance(b);
        if (da >= 0.0f && count < MaxClipVertices) {
            out[count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f) && count < MaxClipVertices) {
            float t = da / (da - db);
            out[count++] = {Vector3::LerpUnclamped(a.position, b.position, t),
                            Vector2::LerpUnclamped(a.uv, b.uv, t)};
        }
    }
    return count;
}

/// True when the triangle (camera space, eye at the origin) shows its front: its corners run
/// clockwise as the camera sees them.
[[nodiscard]] inline bool IsFrontFacing(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Dot(Vector3::Cross(b - a, c - a), a) < 0.0f;
}

/// A lit surface's colour: `base` times (ambient + light x how squarely the unit `normal` faces
/// against `lightDirection`), each channel at most 1; the alpha is kept.
[[nodiscard]] inline Color ShadeLit(Color base, Vector3 normal, Vector3 lightDirection, float ambient,
                                    float light) {
    float facing = std::max(0.0f, -Vector3::Dot(normal, lightDirection));
    float k = ambient + light * facing;
    return {Mathf::Clamp01(base.r * k), Mathf::Clamp01(base.g * k), Mathf::Clamp01(base.b * k), base.a};
}

} // namespace Engine
