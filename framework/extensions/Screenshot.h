#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace Engine {
class Camera;
}

namespace Orvelle::Core::Extensions {

/// Reads what a camera sees back into an image, and scales images.
class Screenshot : public Engine::Component {
public:
    /// Renders `camera` into its target render texture (named "TargetTexture") and returns a copy of
    /// its pixels as a new image; the active render target is the same afterwards. Throws
    /// std::invalid_argument when the camera has no target texture.
    static std::shared_ptr<Engine::Texture2D> Take(Engine::Camera& camera);
    /// `texture` scaled into a new `targetX` x `targetY` RGBA image, through a new render texture with
    /// `depth` depth bits, which stays the active render target.
    static std::shared_ptr<Engine::Texture2D> Resize(const Engine::Texture2D& texture, int targetX,
                                                     int targetY, int depth);
};

} // namespace Orvelle::Core::Extensions
