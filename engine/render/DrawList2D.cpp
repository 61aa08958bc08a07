/*
 * Collects 2D drawing commands in the order they arrive. Rectangles and images become two
 * triangles each and go through AddTriangles, which merges neighbours that share a texture into
 * one command.
 */
#include "engine/render/DrawList2D.h"

namespace Engine {

void DrawList2D::AddTriangles(const std::vector<Vertex>& vertices, const std::shared_ptr<Texture>& texture) {
    if (vertices.size() < 3) {
        return;
    }
    // Leftover vertices that make no full triangle are dropped: 7 vertices add 6.
    size_t whole = vertices.size() - vertices.size() % 3;
    if (!_commands.empty()) {
        // Only the last command may be extended. A text or clip in between starts a new batch,
        // which keeps the draw order and the clipping right.
        if (auto* last = std::get_if<Triangles>(&_commands.back());
            last != nullptr && last->texture == texture) {
            last->vertices.insert(last->vertices.end(), vertices.begin(),
                                  vertices.begin() + static_cast<std::ptrdiff_t>(whole));
            return;
        }
    }
    Triangles t;
    t.vertices.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(whole));
    t.texture = texture;
    _commands.emplace_back(std::move(t));
}

void DrawList2D::AddRect(Rect rect, Color color) {
    AddImage(rect, nullptr, color);
}

void DrawList2D::AddImage(Rect rect, const std::shared_ptr<Texture>& texture, Color tint, Rect uv) {
    Vertex bl{{rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, tint};
    Vertex tl{{rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, tint};
    Vertex tr{{rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, tint};
    Vertex br{{rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, tint};
    // Both triangles run clockwise (y up) and share the diagonal from bl to tr.
    AddTriangles({bl, tl, tr, bl, tr, br}, texture);
}

} // namespace Engine
