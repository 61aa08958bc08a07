#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// Flat drawing on top of the 3D scene, in screen pixels (origin bottom-left, y up), drawn in the
/// order given: what the UI hands the backend each frame.
class DrawList2D {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv; ///< in [0, 1], v up; ignored without a texture
        Color color;
    };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    /// Triangles, three vertices each, optionally textured (a texture's pixels times the colour).
    struct Triangles {
        std::vector<Vertex> vertices;
        std::shared_ptr<Texture> texture;
    };
    /// A run of text laid out inside a rectangle; with `wrap`, lines break at the rectangle's width.
    struct Text {
        std::string utf8;
        Rect rect;
        float fontSize = 24.0f; ///< pixels
        Color color = Color::White();
        HAlign horizontal = HAlign::Left;
        VAlign vertical = VAlign::Top;
        bool wrap = false;
        bool bold = false;
    };
    /// Later commands draw only inside `rect`; none draws everywhere again.
    struct Clip {
        std::optional<Rect> rect;
    };
    using Command = std::variant<Triangles, Text, Clip>;

    /// Appends triangles; joins them to the previous command when it has the same texture.
    void AddTriangles(const std::vector<Vertex>& vertices, const std::shared_ptr<Texture>& texture = {});
    /// A filled rectangle.
    void AddRect(Rect rect, Color color);
    /// A rectangle showing the `uv` part of `texture`, tinted by `tint`.
    void AddImage(Rect rect, const std::shared_ptr<Texture>& texture, Color tint = Color::White(),
                  Rect uv = Rect{0, 0, 1, 1});
    void AddText(Text text) { _commands.emplace_back(std::move(text)); }
    void SetClip(std::optional<Rect> rect) { _commands.emplace_back(Clip{rect}); }

    [[nodiscard]] const std::vector<Command>& Commands() const { return _commands; }
    [[nodiscard]] bool Empty() const { return _commands.empty(); }
    void Clear() { _commands.clear(); }

private:
    std::vector<Command> _commands;
};

} // namespace Engine
