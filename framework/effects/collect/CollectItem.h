#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/effects/collect/CollectConfig.h"
#include "framework/effects/collect/CollectTypes.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Orvelle::Core::Effects::CollectEffect {

/// One pooled flying item: a UI image or a mesh that follows a quadratic Bezier curve from a
/// source object to a target object. The curve's middle point lies beside the straight line, and
/// the target and middle point are recomputed each frame, so a moving target is followed.
class CollectItem : public Engine::Component {
public:
    /// A new look for the item; each part is used only when given.
    class NewInfo {
    public:
        NewInfo(std::optional<Engine::Sprite> newSprite, std::shared_ptr<const Engine::Mesh> newMesh,
                std::shared_ptr<Engine::Material> newMaterial)
            : _sprite(std::move(newSprite)), _mesh(std::move(newMesh)), _material(std::move(newMaterial)) {}
        [[nodiscard]] const std::optional<Engine::Sprite>& Sprite() const { return _sprite; }
        [[nodiscard]] const std::shared_ptr<const Engine::Mesh>& Mesh() const { return _mesh; }
        [[nodiscard]] const std::shared_ptr<Engine::Material>& Material() const { return _material; }

    private:
        std::optional<Engine::Sprite> _sprite;
        std::shared_ptr<const Engine::Mesh> _mesh;
        std::shared_ptr<Engine::Material> _material;
    };

    struct BezierData {
        Engine::Vector3 startPoint;
        Engine::Vector3 addPoint;
        Engine::Vector3 finishPoint;
    };

    /// Set while the item is handed out.
    bool IsPlaying = false;
    CollectTypeItem m_typeItem = CollectTypeItem::Ui;
    /// Used when a request gives no config.
    CollectConfig m_defaultConfig;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::MeshFilter> m_meshFilter;
    Engine::Ref<Engine::MeshRenderer> m_meshRenderer;

    /// Prepares a flight: the look from `newInfo`, the config (the default one when none is
    /// given), and this flight's random draws: durations, spin, the middle point's place and side.
    void SetInfo(CollectTypeFly currentTypeFly, Engine::GameObject* from, Engine::GameObject* to,
                 const CollectConfig* collectConfig, const NewInfo* newInfo);
    /// Places the item at `progress` (0 at the source, 1 at the target): position, scale, then
    /// rotation.
    void SetState(float progress);
    /// True when the source or the target has gone, with a warning naming which.
    bool ObjectDestroyed();

    [[nodiscard]] float DelayTime() const { return m_delayTime; }
    [[nodiscard]] float DelayStartTime() const { return m_delayStartTime; }
    [[nodiscard]] CollectTypeFly CurrentTypeFly() const { return m_currentTypeFly; }
    [[nodiscard]] const CollectConfig& CurrentConfig() const { return m_currConfig; }
    [[nodiscard]] Engine::Vector3 Direction() const { return m_direction; }
    /// Counts the flights this item has been given; a flight whose number is no longer the item's
    /// has lost the item to a later one.
    [[nodiscard]] uint64_t FlightNumber() const { return _flightNumber; }

    [[nodiscard]] static Engine::Vector3 Bezier(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c,
                                                float t);

private:
    void CashSomeValues();
    void SetPosition(float progress);
    void SetScale(float progress);
    void SetRotate(float progress);
    [[nodiscard]] Engine::Vector3 CalculatePath(float progress);
    [[nodiscard]] Engine::Vector3 Perpendicular(Engine::Vector3 fromPoint, Engine::Vector3 targetPoint) const;
    [[nodiscard]] Engine::Vector3 TargetPosition() const;

    Engine::Ref<Engine::Camera> m_camera;
    CollectTypeFly m_currentTypeFly = CollectTypeFly::UiToUi;
    Engine::Ref<Engine::GameObject> m_from;
    Engine::Ref<Engine::GameObject> m_to;
    Engine::Vector3 m_fromPosition;
    Engine::Vector3 m_direction;
    float m_randomPerpPos = 0.0f;
    float m_randomPerpLenght = 0.0f;
    BezierData m_posBezierData;
    BezierData m_rotateBezierData;
    CollectConfig m_currConfig;
    float m_delayTime = 0.0f;
    float m_delayStartTime = 0.0f;
    uint64_t _flightNumber = 0;
};

} // namespace Orvelle::Core::Effects::CollectEffect
