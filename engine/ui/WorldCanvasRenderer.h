#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class Canvas;

/// Puts a world-space canvas into the 3D scene: a rectangle facing the camera over the canvas's
/// rectangle (its size times the canvas object's world scale, placed by the pivot), showing the
/// canvas's picture. The UI renderer draws that picture into the renderer's texture each frame,
/// before the cameras draw; in the 3D pass the rectangle is sorted with the rest of the scene by the
/// depth of its centre, so nearer geometry covers it and farther geometry lies behind it. It is
/// unlit and fogged like the scene. A canvas switched to world space adds one; code need not.
class WorldCanvasRenderer final : public Renderer {
public:
    /// The canvas's picture, made or resized by PrepareTexture; null before.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& PictureTexture() const { return _texture; }
    /// A texture the canvas's rectangle times its pixels per unit in size (each side 1 to 2048),
    /// made again when that size changes; null when the object has no canvas.
    std::shared_ptr<RenderTexture> PrepareTexture();

    void Collect(RenderCollector& collector) const override;

protected:
    void Awake() override;

private:
    [[nodiscard]] Canvas* OwnCanvas() const;

    std::shared_ptr<RenderTexture> _texture;
};

} // namespace Engine
