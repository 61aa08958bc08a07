/*
 * Turns meshes and billboards into flat screen triangles for one camera. Begin fixes the camera,
 * fog and light and derives the projection factors, so it has to run before anything is added.
 * Each Add call culls its shape, moves it to camera space and opens an item; EmitPolygon clips,
 * fogs and projects the faces into the shared triangle list, and EndItem closes the item as a run
 * of that list. Finish orders the runs, copies them out and empties the lists.
 */
#include "engine/render/RenderCollector.h"

#include <algorithm>
#include <numeric>

namespace Engine {

RenderCollector::RenderCollector(const CameraView& view, const FogSettings& fog, const LightSettings& light) {
    Begin(view, fog, light);
}

void RenderCollector::Begin(const CameraView& view, const FogSettings& fog, const LightSettings& light) {
    _view = view;
    _fog = fog;
    _light = light;
    _items.clear();
    _triangles.clear();
    _triangleDepths.clear();
    // Shading uses camera-space normals, so the light is turned into the same space once here
    // instead of for every face.
    _lightInCamera = Quaternion::Inverse(_view.rotation) * _light.direction.Normalized();
    _worldToCamera = _view.WorldToCameraMatrix();
    const float t = _view.TanHalfFov();
    // Pixels per unit of x/z and y/z. With t = 1, an aspect of 4/3 and an 800 x 600 rect both
    // scales are 300, so the point (1, 1, 2) lands 150 pixels right of and above the centre.
    _scaleX = _view.pixelRect.width * 0.5f / (t * _view.Aspect());
    _scaleY = _view.pixelRect.height * 0.5f / t;
    _centerX = _view.pixelRect.x + _view.pixelRect.width * 0.5f;
    _centerY = _view.pixelRect.y + _view.pixelRect.height * 0.5f;
}

// Divides by z, so points must already be cut at the near plane, as EmitPolygon does before
// calling this.
Vector2 RenderCollector::Project(Vector3 camera) const {
    float inverse = 1.0f / camera.z;
    return {_centerX + camera.x * _scaleX * inverse, _centerY + camera.y * _scaleY * inverse};
}

// Opens a run at the current end of the triangle list. The count stays 0 until EndItem, so items
// cannot nest.
void RenderCollector::BeginItem(int order, float depth) {
    _items.push_back({order, depth, static_cast<uint32_t>(_triangles.size()), 0});
}

void RenderCollector::EndItem(bool sortFaces) {
    Item& item = _items.back();
    item.count = static_cast<uint32_t>(_triangles.size()) - item.first;
    // Everything was culled or clipped away, so Finish never sees an empty run.
    if (item.count == 0) {
        _items.pop_back();
        return;
    }
    if (sortFaces && item.count > 1) {
        std::vector<uint32_t> order(item.count);
        std::iota(order.begin(), order.end(), 0u);
        // The sort works on indices from 0 within the item, hence the shifted pointer. Only the
        // triangles are reordered; the depths keep their emission order, and nothing reads this
        // range again before the lists are cleared.
        const float* depths = _triangleDepths.data() + item.first;
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return depths[a] > depths[b]; });
        std::vector<RenderTriangle> sorted;
        sorted.reserve(item.count);
        for (uint32_t i : order) {
            sorted.push_back(_triangles[item.first + i]);
        }
        std::copy(sorted.begin(), sorted.end(), _triangles.begin() + item.first);
    }
}

void RenderCollector::EmitPolygon(const ClipVertex* corners, int n, Color color, const Material& material) {
    const float nearZ = _view.nearClip;
    const float farZ = _view.farClip;
    bool inside = true;
    for (int i = 0; i < n && inside; ++i) {
        inside = corners[i].position.z >= nearZ && corners[i].position.z <= farZ;
    }
    // Most faces lie wholly between the planes and skip the clipper.
    ClipVertex nearCut[MaxClipVertices];
    // Each plane adds at most one corner to a convex polygon: a triangle cut by the fill has 4,
    // then 5 after the near plane and 6 after the far one, which fits.
    ClipVertex farCut[MaxClipVertices];
    const ClipVertex* polygon = corners;
    int count = n;
    if (!inside) {
        count = ClipPolygon(corners, n, nearCut, [&](const ClipVertex& v) { return v.position.z - nearZ; });
        count = ClipPolygon(nearCut, count, farCut, [&](const ClipVertex& v) { return farZ - v.position.z; });
        polygon = farCut;
    }
    if (count < 3) {
        return;
    }
    // The mean depth of the clipped corners serves the whole polygon, for its fog and as the sort
    // key of all its triangles, so the stable sort keeps them in fan order.
    float depth = 0.0f;
    for (int i = 0; i < count; ++i) {
        depth += polygon[i].position.z;
    }
    depth /= static_cast<float>(count);

    Color fogged = ApplyFog(_fog, color, depth);
    const Texture* texture = material.MainTexture().get();
    Vector2 screen[MaxClipVertices];
    for (int i = 0; i < count; ++i) {
        screen[i] = Project(polygon[i].position);
    }
    // A fan around corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). This relies on the
    // polygon being convex.
    for (int i = 1; i + 1 < count; ++i) {
        RenderTriangle& t = _triangles.emplace_back();
        t.points = {screen[0], screen[i], screen[i + 1]};
        t.uv = {polygon[0].uv, polygon[i].uv, polygon[i + 1].uv};
        t.color = fogged;
        t.texture = texture;
        t.textureOffset = material.MainTextureOffset();
        _triangleDepths.push_back(depth);
    }
}

void RenderCollector::AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                              int sortingOrder) {
    Color base = material.DrawColor();
    if (base.a <= 0.0f || mesh.TriangleCount() == 0) {
        return;
    }
    // A material with this property shows only the part of the mesh whose u is at most the amount;
    // one without it is drawn whole.
    const bool fill = material.HasFloat("_FillAmount");
    const float fillAmount = material.GetFloat("_FillAmount");
    if (fill && fillAmount <= 0.0f) {
        return;
    }

    const Bounds& bounds = mesh.GetBounds();
    Vector3 worldCenter = localToWorld.MultiplyPoint3x4(bounds.center);
    // The longest transformed axis scales the bounding sphere: with scales 1, 3 and 2, a radius of
    // 0.5 becomes 1.5.
    float scale = std::max({localToWorld.MultiplyVector(Vector3::Right()).Magnitude(),
                            localToWorld.MultiplyVector(Vector3::Up()).Magnitude(),
                            localToWorld.MultiplyVector(Vector3::Forward()).Magnitude()});
    if (!_view.SphereVisible(worldCenter, bounds.Radius() * scale)) {
        return;
    }

    // Mirroring scales turn the winding over.
    Vector3 ax = localToWorld.MultiplyVector(Vector3::Right());
    Vector3 ay = localToWorld.MultiplyVector(Vector3::Up());
    Vector3 az = localToWorld.MultiplyVector(Vector3::Forward());
    // The triple product of the axes is negative for a mirroring matrix: a scale of (-1, 1, 1)
    // gives -1.
    const bool mirrored = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0.0f;

    Matrix4x4 toCamera = _worldToCamera * localToWorld;
    const auto& vertices = mesh.Vertices();
    const auto& uv = mesh.UV();
    // Vertices are transformed once and then looked up by index, since triangles may share them.
    _scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i] = toCamera.MultiplyPoint3x4(vertices[i]);
    }

    BeginItem(sortingOrder, _worldToCamera.MultiplyPoint3x4(worldCenter).z);
    const auto& triangles = mesh.Triangles();
    const CullMode cull = material.Cull();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int ia = triangles[i];
        int ib = triangles[i + 1];
        int ic = triangles[i + 2];
        if (mirrored) {
            std::swap(ib, ic);
        }
        Vector3 a = _scratch[static_cast<size_t>(ia)];
        Vector3 b = _scratch[static_cast<size_t>(ib)];
        Vector3 c = _scratch[static_cast<size_t>(ic)];
        // The eye is at the origin, so a normal pointing against the corner's position faces it. A
        // triangle with no area gives 0 and counts as a back face.
        Vector3 normal = Vector3::Cross(b - a, c - a);
        const bool front = Vector3::Dot(normal, a) < 0.0f;
        if ((cull == CullMode::Back && !front) || (cull == CullMode::Front && front)) {
            continue;
        }
        Color color = base;
        if (material.Lit()) {
            Vector3 n = normal.Normalized();
            // A visible back face is lit with its normal flipped, so both sides shade by the side
            // being seen.
            color = ShadeLit(base, front ? n : -n, _lightInCamera, _light.ambient, _light.intensity);
        }
        ClipVertex corners[3] = {{a, uv[static_cast<size_t>(ia)]},
                                 {b, uv[static_cast<size_t>(ib)]},
                                 {c, uv[static_cast<size_t>(ic)]}};
        if (fill && fillAmount < 1.0f) {
            ClipVertex cut[MaxClipVertices];
            // With an amount of 0.25, an edge from u = 0 to u = 1 has distances 0.25 and -0.75 and
            // is cut a quarter of the way along.
            int n = ClipPolygon(corners, 3, cut, [&](const ClipVertex& v) { return fillAmount - v.uv.x; });
            if (n >= 3) {
                EmitPolygon(cut, n, color, material);
            }
        } else {
            EmitPolygon(corners, 3, color, material);
        }
    }
    // Front faces of a convex mesh cannot hide one another, so they need no sorting. Once back
    // faces are drawn too, order matters again.
    EndItem(!mesh.IsConvex() || cull != CullMode::Back);
}

void RenderCollector::AddBillboard(const Billboard& billboard, const Material& material, int sortingOrder) {
    const Vector3 worldCenter = billboard.center;
    const Vector2 size = billboard.size;
    const Vector3 stretch = billboard.stretch;
    const float rotationDegrees = billboard.rotationDegrees;
    Color base = material.DrawColor() * billboard.color;
    if (base.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    Vector3 c = _view.WorldToCamera(worldCenter);
    // A generous radius: the half diagonal is below the longer side, and the stretch adds at most
    // half its length to either end.
    float reach = std::max(size.x, size.y) + stretch.Magnitude();
    if (!_view.SphereVisible(worldCenter, reach)) {
        return;
    }

    // The rectangle's half axes in camera space, parallel to the image plane.
    Vector3 across{size.x * 0.5f, 0, 0};
    Vector3 along{0, size.y * 0.5f, 0};
    Vector3 stretchInCamera = Quaternion::Inverse(_view.rotation) * stretch;
    Vector2 flat{stretchInCamera.x, stretchInCamera.y};
    // A stretch pointing almost straight along the view has no usable direction on screen, so the
    // plain rotation applies instead. Otherwise a height of 1 with an on-screen stretch of 2
    // becomes 3.
    if (flat.SqrMagnitude() > 1e-12f) {
        Vector2 d = flat.Normalized();
        float length = size.y + flat.Magnitude();
        along = Vector3{d.x, d.y, 0} * (length * 0.5f);
        // The stretch direction turned clockwise by a quarter: (0, 1) gives (1, 0), matching the
        // unstretched axes and keeping the corner order below.
        across = Vector3{d.y, -d.x, 0} * (size.x * 0.5f);
    } else if (rotationDegrees != 0.0f) {
        float r = rotationDegrees * Mathf::Deg2Rad;
        float cs = std::cos(r);
        float sn = std::sin(r);
        across = Vector3{cs, sn, 0} * (size.x * 0.5f);
        along = Vector3{-sn, cs, 0} * (size.y * 0.5f);
    }

    BeginItem(sortingOrder, c.z);
    // Clockwise as the camera sees it: bottom-left, top-left, top-right, bottom-right.
    const Rect& uv = billboard.uv;
    ClipVertex corners[4] = {{c - across - along, {uv.XMin(), uv.YMin()}},
                             {c - across + along, {uv.XMin(), uv.YMax()}},
                             {c + across + along, {uv.XMax(), uv.YMax()}},
                             {c + across - along, {uv.XMax(), uv.YMin()}}};
    EmitPolygon(corners, 4, base, material);
    EndItem(false);
}

void RenderCollector::Finish(std::vector<RenderTriangle>& out) {
    // Being stable, the sort keeps items of equal order and depth in the order they were added, so
    // ties do not flicker while that order holds.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.depth > b.depth;
    });
    out.clear();
    out.reserve(_triangles.size());
    for (const Item& item : _items) {
        out.insert(out.end(), _triangles.begin() + item.first, _triangles.begin() + item.first + item.count);
    }
    _items.clear();
    _triangles.clear();
    _triangleDepths.clear();
}

std::vector<RenderTriangle> RenderCollector::Finish() {
    std::vector<RenderTriangle> out;
    Finish(out);
    return out;
}

} // namespace Engine
