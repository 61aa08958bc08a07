/*
 * Take builds a pass from the camera and the active renderers and rasterizes it straight into a
 * new texture, with the camera's target supplying the size. That target is active only while this
 * runs, and the earlier one is put back before returning. Resize leaves the scaling to
 * ScaleTexture.
 */
#include "framework/extensions/Screenshot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"

#include <stdexcept>

namespace Orvelle::Core::Extensions {

std::shared_ptr<Engine::Texture2D> Screenshot::Take(Engine::Camera& camera) {
    std::shared_ptr<Engine::RenderTexture> target = camera.TargetTexture();
    if (!target) {
        throw std::invalid_argument("Screenshot::Take needs a camera with a target render texture");
    }
    std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(target);
    Engine::CameraPass pass =
        Engine::RenderListBuilder::BuildPass(camera, Engine::Renderer::ActiveRenderers());
    target->SetName("TargetTexture");
    auto image = std::make_shared<Engine::Texture2D>(target->Width(), target->Height());
    Engine::SoftwareRasterizer::Draw(pass, *image);
    Engine::RenderTexture::SetActive(std::move(previous));
    return image;
}

std::shared_ptr<Engine::Texture2D> Screenshot::Resize(const Engine::Texture2D& texture, int targetX,
                                                      int targetY, int depth) {
    // Unlike in Take, the earlier active target is not remembered, so a caller that still needs it
    // must save it first and set it again afterwards.
    Engine::RenderTexture::SetActive(std::make_shared<Engine::RenderTexture>(targetX, targetY, depth));
    return Engine::ScaleTexture(texture, targetX, targetY);
}

} // namespace Orvelle::Core::Extensions
