/*
 * Shows a canvas in the scene as a camera-facing billboard textured with the canvas's picture.
 * PrepareTexture sizes the render texture and binds it to the material; Collect then submits the
 * billboard, and submits nothing until a texture exists. Both read the canvas and its rectangle
 * afresh on each call, so changes to them need no notification.
 */
#include "engine/ui/WorldCanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int MaxSide = 2048;

int Side(float canvasUnits, float pixelsPerUnit) {
    const float pixels = std::ceil(canvasUnits * pixelsPerUnit);
    if (!(pixels >= 1.0f)) {
        return 1; // also NaN
    }
    // The limit is tested before the cast because converting a float beyond int's range is
    // undefined. 300.5 units at 2 pixels per unit give 601; 5000 units at 1 give 2048.
    return pixels >= static_cast<float>(MaxSide) ? MaxSide : static_cast<int>(pixels);
}
} // namespace

void WorldCanvasRenderer::Awake() {
    Material& material = GetMaterial();
    material.SetName("WorldCanvas");
    material.SetLit(false);
    material.SetCull(CullMode::Off);
}

Canvas* WorldCanvasRenderer::OwnCanvas() const {
    return GetGameObject()->GetComponent<Canvas>();
}

std::shared_ptr<RenderTexture> WorldCanvasRenderer::PrepareTexture() {
    Canvas* canvas = OwnCanvas();
    RectTransform* rect = canvas != nullptr ? canvas->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return nullptr;
    }
    const Rect r = rect->GetRect();
    const int width = Side(r.width, canvas->PixelsPerUnit());
    const int height = Side(r.height, canvas->PixelsPerUnit());
    // A texture of unchanged size is kept; a new one must also go to the material, which would
    // otherwise still show the old picture.
    if (!_texture || _texture->Width() != width || _texture->Height() != height) {
        _texture = std::make_shared<RenderTexture>(width, height, 0, GetGameObject()->Name());
        GetMaterial().SetMainTexture(_texture);
    }
    return _texture;
}

void WorldCanvasRenderer::Collect(RenderCollector& collector) const {
    Canvas* canvas = OwnCanvas();
    RectTransform* rect = canvas != nullptr ? canvas->GetRectTransform() : nullptr;
    if (!_texture || rect == nullptr || !canvas->IsActiveAndEnabled() ||
        canvas->GetRenderMode() != Canvas::RenderMode::WorldSpace) {
        return;
    }
    const Rect r = rect->GetRect();
    const Vector3 scale = rect->LossyScale();
    const Quaternion facing = collector.View().rotation;
    const Vector2 centre = r.Center();
    Billboard billboard;
    // The offset from pivot to centre turns with the camera, not the canvas, because the billboard
    // does. A centre at x = 100 with scale 0.01 lies 1 unit along the camera's right.
    billboard.center = rect->Position() + facing * Vector3{centre.x * scale.x, centre.y * scale.y, 0.0f};
    // A mirrored canvas has a negative scale, but a size must stay positive.
    billboard.size = {r.width * std::abs(scale.x), r.height * std::abs(scale.y)};
    collector.AddBillboard(billboard, *GetSharedMaterial(), SortingOrder());
}

} // namespace Engine
