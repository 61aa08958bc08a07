#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/render/CameraView.h"
#include "engine/render/Fog.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderMath.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The directional light as the collector uses it.
struct LightSettings {
    Vector3 direction{0.0f, -1.0f, 0.0f}; ///< the way the light travels, unit length
    float intensity = 0.55f;
    float ambient = 0.5f;
};

/// A camera-facing rectangle.
struct Billboard {
    Vector3 center; ///< world space
    Vector2 size;   ///< width and height in world units
    /// Turn on screen, counter-clockwise.
    float rotationDegrees = 0.0f;
    Color color = Color::White();
    /// Non-zero: the height runs along this world-space direction instead and grows by its
    /// length as seen on screen (particles drawn out along their velocity).
    Vector3 stretch;
    /// The part of the material's texture shown (an atlas cell), in texture coordinates.
    Rect uv{0, 0, 1, 1};
};

/// Gathers what renderers draw for one camera and turns it into projected, shaded, fogged
/// triangles in painter's order. Each mesh or billboard is culled against the view, its back
/// faces dropped (as its material says), clipped at the near and far planes, then sorted:
/// by sorting order, then farthest first by the depth of its centre. The faces of a convex mesh
/// keep their order; those of other meshes are sorted farthest first among themselves.
class RenderCollector {
public:
    RenderCollector() = default;
    RenderCollector(const CameraView& view, const FogSettings& fog, const LightSettings& light);

    /// Starts over for another camera, keeping the memory of earlier passes.
    void Begin(const CameraView& view, const FogSettings& fog, const LightSettings& light);

    [[nodiscard]] const CameraView& View() const { return _view; }

    void AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material, int sortingOrder);
    /// A rectangle facing the camera, unlit; its colour multiplies the material's.
    void AddBillboard(const Billboard& billboard, const Material& material, int sortingOrder);

    /// Replaces `out` with the triangles, back to front. The collector is empty afterwards.
    void Finish(std::vector<RenderTriangle>& out);
    [[nodiscard]] std::vector<RenderTriangle> Finish();

private:
    struct Item {
        int order;
        float depth;
        uint32_t first;
        uint32_t count;
    };

    /// A camera-space point in front of the camera onto the target's pixels.
    [[nodiscard]] Vector2 Project(Vector3 camera) const;
    void EmitPolygon(const ClipVertex* corners, int n, Color color, const Material& material);
    void BeginItem(int order, float depth);
    void EndItem(bool sortFaces);

    CameraView _view;
    FogSettings _fog;
    LightSettings _light;
    Vector3 _lightInCamera;
    Matrix4x4 _worldToCamera;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _centerX = 0.0f;
    float _centerY = 0.0f;
    std::vector<Item> _items;
    std::vector<RenderTriangle> _triangles;
    std::vector<float> _triangleDepths;
    std::vector<Vector3> _scratch;
};

} // namespace Engine
