/*
 * Holds the look, the random draws and the path of one flying item, while the caller supplies the
 * progress. SetInfo prepares a flight and fixes its random values; after that SetState places,
 * scales and turns the item for a progress between 0 and 1. The path is a quadratic curve from a
 * start fixed at the request to a target read again on each call. WorldToUi flights work in the
 * main camera's local space, the other kinds in world space.
 */
#include "framework/effects/collect/CollectItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace Orvelle::Core::Effects::CollectEffect {

namespace {

float Draw(const CollectConfig::MinMaxValue& range) {
    return Engine::Random::Range(range.MinValue(), range.MaxValue());
}

/// Plus or minus `axis`, the sign drawn once.
Engine::Vector3 EitherWay(Engine::Vector3 axis) {
    return Engine::Random::Value() <= 0.5f ? axis : -axis;
}

} // namespace

void CollectItem::SetInfo(CollectTypeFly currentTypeFly, Engine::GameObject* from, Engine::GameObject* to,
                          const CollectConfig* collectConfig, const NewInfo* newInfo) {
    m_currentTypeFly = currentTypeFly;
    // Only the parts that newInfo carries are replaced; the others keep what an earlier flight
    // set.
    if (newInfo != nullptr) {
        if (m_typeItem == CollectTypeItem::Ui) {
            if (newInfo->Sprite() && m_image) {
                m_image->SetSprite(*newInfo->Sprite());
            }
        } else {
            if (newInfo->Mesh() && m_meshFilter) {
                m_meshFilter->SetMesh(newInfo->Mesh());
            }
            if (newInfo->Material() && m_meshRenderer) {
                m_meshRenderer->SetSharedMaterial(newInfo->Material());
            }
        }
    }
    // The config is copied before CashSomeValues, which draws from it, and later changes to the
    // caller's config do not reach this flight.
    m_currConfig = collectConfig != nullptr ? *collectConfig : m_defaultConfig;
    m_from = from;
    m_to = to;
    // A new number tells an older flight of this item that the item is no longer its own.
    ++_flightNumber;
    CashSomeValues();
}

// Draws every random value once per flight. Drawing them again in each frame would make the path
// and the timing jump.
void CollectItem::CashSomeValues() {
    m_delayTime = Draw(m_currConfig.DelayTime());
    m_delayStartTime = Draw(m_currConfig.DelayStartTime());

    const float spin = Draw(m_currConfig.Rotate());
    // UI items turn about z only, while mesh items get the same angle on all three axes: a draw of
    // 720 gives (0, 0, 720) or (720, 720, 720).
    const Engine::Vector3 spinAxis =
        m_typeItem == CollectTypeItem::Ui ? Engine::Vector3{0, 0, 1} : Engine::Vector3{1, 1, 1};
    m_rotateBezierData = {m_from ? m_from->GetTransform()->EulerAngles() : Engine::Vector3{}, spinAxis * spin,
                          m_to ? m_to->GetTransform()->EulerAngles() : Engine::Vector3{}};

    m_randomPerpPos = Draw(m_currConfig.PosPerp());
    m_randomPerpLenght = Draw(m_currConfig.LenghtPerp());

    m_camera = Engine::Camera::Main();
    if (m_camera) {
        const Engine::Transform* eye = m_camera->GetTransform();
        using Dir = CollectConfig::PathDirection;
        // Only mesh items use this direction; Perpendicular works out the side of a UI item from
        // the line itself.
        switch (m_currConfig.PathDir()) {
        case Dir::Left:
            m_direction = -eye->Right();
            break;
        case Dir::Right:
            m_direction = eye->Right();
            break;
        case Dir::LeftAndRight:
            // The sign is drawn here, once, so the item keeps to one side for the whole flight.
            m_direction = EitherWay(eye->Right());
            break;
        case Dir::Up:
            m_direction = eye->Up();
            break;
        case Dir::Down:
            m_direction = -eye->Up();
            break;
        case Dir::UpAndDown:
            m_direction = EitherWay(eye->Up());
            break;
        case Dir::Forward:
            m_direction = eye->Forward();
            break;
        case Dir::Back:
            m_direction = -eye->Forward();
            break;
        case Dir::ForwardAndBack:
            m_direction = EitherWay(eye->Forward());
            break;
        }
    }

    // Read once, so a source that moves later does not shift the start of the path.
    m_fromPosition = m_from ? m_from->GetTransform()->Position() : Engine::Vector3{};
    if (m_currentTypeFly == CollectTypeFly::WorldToUi && m_camera) {
        // The start is kept in camera space, so it moves along with the camera during the flight.
        m_fromPosition = m_camera->GetTransform()->InverseTransformPoint(m_fromPosition);
    }
}

// True when either end is missing. The controller asks this on each frame of a visible flight and
// then ends it with a progress of 0.
bool CollectItem::ObjectDestroyed() {
    if (!m_to) {
        Engine::Debug::LogWarning(" endObject Was destroyed in animation");
        return true;
    }
    if (!m_from) {
        Engine::Debug::LogWarning(" fromObject Was destroyed in animation");
        return true;
    }
    return false;
}

void CollectItem::SetState(float progress) {
    SetPosition(progress);
    SetScale(progress);
    SetRotate(progress);
}

void CollectItem::SetPosition(float progress) {
    const Engine::Vector3 position = CalculatePath(progress);
    // The path is in the camera's space here, and the controller asks the pool for an item under
    // that camera, so the position is a local one.
    if (m_currentTypeFly == CollectTypeFly::WorldToUi) {
        GetTransform()->SetLocalPosition(position);
    } else {
        GetTransform()->SetPosition(position);
    }
}

Engine::Vector3 CollectItem::TargetPosition() const {
    Engine::Vector3 target = m_to ? m_to->GetTransform()->Position() : m_posBezierData.finishPoint;
    if (m_currentTypeFly == CollectTypeFly::WorldToUi && m_camera) {
        target = m_camera->GetTransform()->InverseTransformPoint(target);
    }
    return target;
}

// Rebuilds the curve on each call, so both the end and the middle point follow a moving target.
Engine::Vector3 CollectItem::CalculatePath(float progress) {
    const Engine::Vector3 target = TargetPosition();
    m_posBezierData = {m_fromPosition, Perpendicular(m_fromPosition, target), target};
    return Bezier(m_posBezierData.startPoint, m_posBezierData.addPoint, m_posBezierData.finishPoint,
                  m_currConfig.ProgressCurve().Evaluate(progress));
}

// Gives the curve's middle point. For a UI line from (0, 0) to (100, 0) the side is (0, 100), so
// draws of 0.25 and 0.2 give (25, 20). For mesh items the direction is scaled by the line's
// length, so the second draw stays a factor of that length.
Engine::Vector3 CollectItem::Perpendicular(Engine::Vector3 fromPoint, Engine::Vector3 targetPoint) const {
    const Engine::Vector3 d = targetPoint - fromPoint;
    const Engine::Vector3 side =
        m_typeItem == CollectTypeItem::Ui ? Engine::Vector3{-d.y, d.x, 0.0f} : m_direction * d.Magnitude();
    return fromPoint + d * m_randomPerpPos + side * m_randomPerpLenght;
}

// Blends the two legs and then the results. With a = (0, 0), b = (25, 20), c = (100, 0) and t =
// 0.5 the point is (37.5, 10). The clamp holds the item between the end points even when the
// progress curve overshoots.
Engine::Vector3 CollectItem::Bezier(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, float t) {
    t = Engine::Mathf::Clamp01(t);
    return Engine::Vector3::LerpUnclamped(Engine::Vector3::LerpUnclamped(a, b, t),
                                          Engine::Vector3::LerpUnclamped(b, c, t), t);
}

// The curve's value is not clamped, so it may grow the item beyond its default scale. UI items
// keep a z scale of 1.
void CollectItem::SetScale(float progress) {
    const float s = m_currConfig.ScaleProgress().Evaluate(progress) * m_currConfig.DefaultScale();
    GetTransform()->SetLocalScale(m_typeItem == CollectTypeItem::World ? Engine::Vector3{s, s, s}
                                                                       : Engine::Vector3{s, s, 1.0f});
}

// Without NeedRotate the item keeps the rotation it already has.
void CollectItem::SetRotate(float progress) {
    if (!m_currConfig.NeedRotate()) {
        return;
    }
    const float t = Engine::Mathf::Clamp01(progress);
    const BezierData& r = m_rotateBezierData;
    // Turns evenly with the progress, without the path's curve. From a source angle of 30 with a
    // spin of 720, the halfway angle is 30 + 690 * 0.5 = 375. Blending plain angles keeps the full
    // turns.
    GetTransform()->SetEulerAngles(r.startPoint + (r.addPoint - r.startPoint) * t);
}

} // namespace Orvelle::Core::Effects::CollectEffect
