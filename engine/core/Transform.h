#pragma once

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class Space { World, Self };

/// Placement of a game object relative to its parent, and the door to the hierarchy.
/// Every game object has exactly one, created with it.
class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale, ignoring the skew that rotated parents can add.
    [[nodiscard]] Vector3 LossyScale() const;

    [[nodiscard]] Matrix4x4 LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    [[nodiscard]] Vector3 TransformPoint(Vector3 localPoint) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Rotation only.
    [[nodiscard]] Vector3 TransformDirection(Vector3 localDirection) const {
        return Rotation() * localDirection;
    }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(Rotation()) * worldDirection;
    }

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }
    /// Turns the object so its forward points along `direction` (world space).
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    [[nodiscard]] Transform* Parent() const;
    /// Moves this object under `parent` (or to the root of its scene), last among its siblings.
    /// With `worldPositionStays` the world placement is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] std::vector<Transform*> Children() const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] Transform* Root() const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
    /// A descendant by a '/'-separated path of names ("Panel/Button"), or nullptr.
    [[nodiscard]] Transform* Find(std::string_view path) const;

protected:
    /// Called after the local placement or the parent changed.
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;

    std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

} // namespace Engine
