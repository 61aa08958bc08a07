#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace Core::Environment {

/// The moving arrows of a speed strip: every physics step the main texture of the renderer's
/// shared material scrolls along y by the offset speed × the step (strips sharing a material each
/// add their step). A paused view stands still.
class VelocityBoostEffectorView : public Engine::Component {
public:
    void SetMeshRenderer(Engine::MeshRenderer* meshRenderer) { _meshRenderer = meshRenderer; }
    void SetOffsetSpeed(float speed) { _offsetSpeed = speed; }
    [[nodiscard]] float OffsetSpeed() const { return _offsetSpeed; }
    void SetPause(bool pause) { _isPause = pause; }

protected:
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    float _offsetSpeed = 0.0f;
    bool _isPause = false;
};

} // namespace Core::Environment
