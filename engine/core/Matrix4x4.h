#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <array>

namespace Engine {

/// A 4x4 matrix acting on column vectors: p' = M * p. Stored row by row.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    /// Translation, then rotation, then scale applied to a point: T * R * S.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    [[nodiscard]] static Matrix4x4 Translate(Vector3 v);
    [[nodiscard]] static Matrix4x4 Scale(Vector3 v);
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion q);
    /// Perspective projection to clip space; fov is vertical, in degrees. Depth maps to [-1, 1].
    [[nodiscard]] static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    [[nodiscard]] float& At(int row, int col) { return m[static_cast<size_t>(row * 4 + col)]; }
    [[nodiscard]] float At(int row, int col) const { return m[static_cast<size_t>(row * 4 + col)]; }

    [[nodiscard]] Matrix4x4 Inverse() const;
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const;    ///< With the projective divide.
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 p) const; ///< Affine part only.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;   ///< Rotation and scale only.
    /// The homogeneous product; `w` receives the fourth coordinate.
    [[nodiscard]] Vector3 MultiplyHomogeneous(Vector3 p, float& w) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4&) const = default;
};

} // namespace Engine
