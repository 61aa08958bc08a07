/*
 * Builds the draw passes of a frame from the active cameras and renderers. BuildFrame sorts the
 * cameras and hands each one with a non-empty rect to BuildPass, which copies the camera's target
 * and clear settings, lets the renderers on its layers fill a collector, and takes the finished
 * triangles. The overloads returning a value wrap those that refill an existing object.
 */
#include "engine/render/RenderListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

LightSettings RenderListBuilder::CurrentLight() {
    return {RenderSettings::LightDirection(), RenderSettings::LightIntensity(),
            RenderSettings::AmbientIntensity()};
}

CameraPass RenderListBuilder::BuildPass(const Camera& camera, const std::vector<Renderer*>& renderers) {
    CameraPass pass;
    BuildPass(camera, renderers, pass);
    return pass;
}

void RenderListBuilder::BuildPass(const Camera& camera, const std::vector<Renderer*>& renderers,
                                  CameraPass& pass) {
    // One collector per thread keeps its buffers from frame to frame.
    thread_local RenderCollector collector;
    pass.target = camera.TargetTexture();
    pass.targetWidth = camera.TargetWidth();
    pass.targetHeight = camera.TargetHeight();
    pass.viewport = camera.PixelRect();
    pass.clear = camera.ClearFlags() == CameraClearFlags::SolidColor;
    pass.clearColor = camera.BackgroundColor();

    collector.Begin(camera.View(), RenderSettings::GetFogSettings(), CurrentLight());
    const unsigned mask = static_cast<unsigned>(camera.CullingMask());
    for (const Renderer* renderer : renderers) {
        int layer = renderer->GetGameObject()->Layer();
        // The range check comes first because shifting by a negative amount or by 32 and more is
        // undefined. Layer 5 tests bit 5, value 32.
        if (layer < 0 || layer > 31 || (mask & (1u << static_cast<unsigned>(layer))) == 0) {
            continue;
        }
        renderer->Collect(collector);
    }
    collector.Finish(pass.triangles);
}

RenderFrame RenderListBuilder::BuildFrame() {
    RenderFrame frame;
    BuildFrame(frame);
    return frame;
}

void RenderListBuilder::BuildFrame(RenderFrame& frame) {
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool aTexture = a->TargetTexture() != nullptr;
        bool bTexture = b->TargetTexture() != nullptr;
        if (aTexture != bTexture) {
            return aTexture;
        }
        return a->Depth() < b->Depth();
    });
    // Counts the passes filled so far; it trails the camera index once a camera is skipped, so
    // passes stay contiguous.
    size_t used = 0;
    for (const Camera* camera : cameras) {
        if (camera->PixelRect().width <= 0.0f || camera->PixelRect().height <= 0.0f) {
            continue;
        }
        if (used == frame.passes.size()) {
            frame.passes.emplace_back();
        }
        BuildPass(*camera, Renderer::ActiveRenderers(), frame.passes[used++]);
    }
    // Drops passes left from a frame with more cameras. The frame's pictures are not touched here.
    frame.passes.resize(used);
}

} // namespace Engine
