#pragma once

#include "engine/render/RenderCollector.h"
#include "engine/render/RenderFrame.h"

#include <vector>

namespace Engine {

class Camera;
class Renderer;

/// Turns the scene into what the backend draws: for every enabled camera, the triangles of the
/// renderers it sees, projected, shaded, fogged and in painter's order. Headless and pure: it
/// reads the scene and the render settings and changes nothing.
class RenderListBuilder {
public:
    /// Every active camera's pass: those drawing into textures first, then the screen's, each
    /// group by depth (lower first; equal depths in the order the cameras were enabled).
    [[nodiscard]] static RenderFrame BuildFrame();
    /// The same into `frame`, reusing its memory (the window's loop builds one every frame).
    static void BuildFrame(RenderFrame& frame);
    /// What `camera` draws of `renderers` (those on layers outside its culling mask are skipped).
    [[nodiscard]] static CameraPass BuildPass(const Camera& camera, const std::vector<Renderer*>& renderers);
    static void BuildPass(const Camera& camera, const std::vector<Renderer*>& renderers, CameraPass& pass);
    /// The light of the render settings.
    [[nodiscard]] static LightSettings CurrentLight();
};

} // namespace Engine
