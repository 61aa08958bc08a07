/*
 * Takes ownership of the given lists, pads or trims normals and texture coordinates to the vertex
 * count, and refits the box, so a stored triangle index is valid in all three per-vertex lists.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
                       std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uv = std::move(uv);
    _normals.resize(_vertices.size());
    _uv.resize(_vertices.size());

    const int count = static_cast<int>(_vertices.size());
    _triangles.clear();
    _triangles.reserve(triangles.size() - triangles.size() % 3);
    // A trailing partial triple is ignored: seven indices give two triangles.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i];
        int b = triangles[i + 1];
        int c = triangles[i + 2];
        if (a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count) {
            _triangles.insert(_triangles.end(), {a, b, c});
        }
    }

    if (_vertices.empty()) {
        _bounds = Bounds{};
        return;
    }
    // Starting at a real vertex keeps the origin out of the box.
    _bounds = Bounds(_vertices.front(), Vector3::Zero());
    for (Vector3 v : _vertices) {
        _bounds.Encapsulate(v);
    }
}

} // namespace Engine
