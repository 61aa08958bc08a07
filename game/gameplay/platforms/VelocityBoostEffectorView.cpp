/*
 * Moves the texture a little each physics step, reading the offset back from the material so that
 * the movement adds up there. At speed 3 and a step of 0.02, y grows by 0.06.
 */
#include "game/gameplay/platforms/VelocityBoostEffectorView.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace Core::Environment {

void VelocityBoostEffectorView::FixedUpdate() {
    Engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (_isPause || renderer == nullptr || !renderer->GetSharedMaterial()) {
        return;
    }
    Engine::Material& material = *renderer->GetSharedMaterial();
    Engine::Vector2 offset = material.MainTextureOffset();
    offset.y += _offsetSpeed * Engine::Time::FixedDeltaTime();
    material.SetMainTextureOffset(offset);
}

} // namespace Core::Environment
