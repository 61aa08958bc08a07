#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the mesh of the MeshFilter on its object with its material; nothing without one.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    void Collect(RenderCollector& collector) const override;
};

} // namespace Engine
