/*
 * Turns each live particle into one billboard for the collector. Age scales colour and size, local
 * positions are brought into the world, and stretch mode or glyph drawing then adjusts the
 * rectangle. The system is only read, so its state is the same after collecting.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"

#include <cmath>

namespace Engine {

void ParticleSystemRenderer::Collect(RenderCollector& collector) const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (system == nullptr || system->ParticleCount() == 0) {
        return;
    }
    const Transform* transform = GetTransform();
    const bool local = system->Main().simulationSpace == ParticleSimulationSpace::Local;
    Matrix4x4 toWorld = transform->LocalToWorldMatrix();
    Vector3 lossy = transform->LossyScale();
    // A camera-facing rectangle cannot follow a scale that differs by axis, so the largest
    // absolute one is used: (1, -3, 2) gives 3. World particles take none.
    float scale = local ? std::max({std::fabs(lossy.x), std::fabs(lossy.y), std::fabs(lossy.z)}) : 1.0f;
    const ParticleOverLifetime& life = system->OverLifetime();
    const IGlyphAtlas* atlas = _glyphs ? &GlyphAtlas::Current() : nullptr;
    // A copy receives the atlas texture, leaving the shared material as it was for its other
    // users.
    Material glyphMaterial;
    if (atlas != nullptr) {
        glyphMaterial = *GetSharedMaterial();
        glyphMaterial.SetMainTexture(atlas->AtlasTexture());
    }
    const Material& material = atlas != nullptr ? glyphMaterial : *GetSharedMaterial();
    const Vector3 screenRight = collector.View().rotation * Vector3::Right();

    for (const Particle& p : system->Particles()) {
        float age = p.NormalizedAge();
        Color color = p.startColor;
        if (life.colorEnabled) {
            color = color * Color::LerpUnclamped(life.startColor, life.endColor, age);
        }
        float sizeFactor = life.sizeEnabled ? Mathf::LerpUnclamped(life.startSize, life.endSize, age) : 1.0f;
        Vector2 size{p.startSize.x * sizeFactor * scale, p.startSize.y * sizeFactor * scale};
        Vector3 position = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        Vector3 stretch;
        if (_mode == ParticleRenderMode::Stretch) {
            Vector3 velocity = local ? toWorld.MultiplyVector(p.velocity) : p.velocity;
            // At the default scales (0 and 2) a particle 0.5 high gets 0.5 extra, whatever its
            // speed. The small floor below keeps the direction when the extra is zero or negative.
            float extra = velocity.Magnitude() * _velocityScale + size.y * (_lengthScale - 1.0f);
            Vector3 direction = velocity.Normalized();
            // A resting particle keeps its length along the screen's up.
            stretch = direction != Vector3::Zero() ? direction * std::max(extra, 1e-4f) : Vector3::Zero();
        }
        Billboard billboard;
        billboard.center = position;
        billboard.size = size;
        billboard.rotationDegrees = p.rotation;
        billboard.color = color;
        billboard.stretch = stretch;
        if (atlas != nullptr) {
            // The cell number travels as a float, so it is rounded: 6.9999 means cell 7, where a
            // plain cast would give 6.
            const GlyphCell& cell = atlas->Cell(static_cast<int>(std::lround(p.custom1.x)));
            const float aspect = cell.size.y > 0.0f ? cell.size.x / cell.size.y : 1.0f;
            // Replaces the particle's own width: a cell of 8 by 16 makes a particle 2 high 1 wide.
            billboard.size.x = size.y * aspect;
            // Shifts along the camera's right, so glyphs of one text stay in line on screen from
            // any view.
            billboard.center = position + screenRight * (p.custom1.y * size.y);
            billboard.uv = cell.uv;
        }
        collector.AddBillboard(billboard, material, SortingOrder());
    }
}

} // namespace Engine
