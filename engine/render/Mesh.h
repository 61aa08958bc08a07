#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

#include <string>
#include <vector>

namespace Engine {

/// Triangle geometry in the object's local space. Triangles are index triples wound clockwise
/// when seen from their front (the side their normal points to).
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    [[nodiscard]] const std::vector<Vector3>& Vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<Vector3>& Normals() const { return _normals; }
    /// One texture coordinate per vertex, each axis in [0, 1].
    [[nodiscard]] const std::vector<Vector2>& UV() const { return _uv; }
    [[nodiscard]] const std::vector<int>& Triangles() const { return _triangles; }
    [[nodiscard]] int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    /// Replaces the geometry and recomputes the bounds. Missing normals or texture coordinates
    /// read as zero; indices outside the vertex list drop their triangle.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                     std::vector<int> triangles);

    /// The local box around every vertex.
    [[nodiscard]] const Bounds& GetBounds() const { return _bounds; }

    /// True when no two front faces can cover each other on screen (closed convex shapes and flat
    /// ones), so the renderer may draw its faces in any order.
    [[nodiscard]] bool IsConvex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
    Bounds _bounds;
    bool _convex = false;
};

} // namespace Engine
