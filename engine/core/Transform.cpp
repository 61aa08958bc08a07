/*
 * Stores placement relative to the parent and works out world values by walking up the parent
 * chain on each call, with no cache to invalidate. World setters convert into the parent's space
 * and go through the local setters, which raise OnTransformChanged. The hierarchy itself lives in
 * the game objects: a parent's child list or the scene's root list owns each object, while the
 * link to the parent is a raw pointer. List and link must therefore change together, as SetParent
 * does.
 */
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    OnTransformChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalizing here stops rounding drift from building up when Rotate multiplies onto the
    // stored value again and again.
    _localRotation = rotation.Normalized();
    OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    OnTransformChanged();
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    Transform* parent = Parent();
    // The rightmost matrix applies first: local placement, then each ancestor's up to the root.
    return parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    // Solves parent * local = world for local; the inverse has to stand on the left.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // TransformDirection only rotates, so the offset is in world units along the object's own
        // axes, whatever its scale.
        SetPosition(Position() + TransformDirection(offset));
    } else {
        SetPosition(Position() + offset);
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        Quaternion world = Rotation();
        SetRotation(turn * world);
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 direction = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // was.
    if (direction.SqrMagnitude() > 1e-12f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject()->_parent;
    return parent != nullptr ? parent->_transform : nullptr;
}

// The list that owns this object. It is chosen by the current parent link, so SetParent fetches
// the old list before changing that link.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList() const {
    GameObject* self = GetGameObject();
    return self->_parent != nullptr ? self->_parent->_children : self->_scene->_roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = GetGameObject();
    if (parent == Parent()) {
        return;
    }
    // A loop in the hierarchy would make the upward walks, such as Root and Position, never end.
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Debug::LogError("Cannot parent '" + self->Name() + "' under itself or one of its children");
        return;
    }
    // World values derive from the parent chain, so they must be read before the object moves.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    auto& oldList = SiblingList();
    std::unique_ptr<GameObject> owned;
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == self) {
            // Ownership is taken out before the slot is erased; otherwise the erase would destroy
            // the object along with this transform.
            owned = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    if (parent != nullptr) {
        GameObject* parentObject = parent->GetGameObject();
        self->_parent = parentObject;
        self->SetSceneRecursive(parentObject->_scene);
        parentObject->_children.push_back(std::move(owned));
    } else {
        // Without a parent the object becomes a root of the scene it is already in.
        Scene* scene = self->_scene;
        self->_parent = nullptr;
        scene->_roots.push_back(std::move(owned));
    }

    // When false, the local values stay and the world placement shifts with the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Transform* newParent = Parent();
        if (newParent != nullptr) {
            Vector3 p = newParent->LossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
            // scale is 0 keeps the world value instead of dividing by zero.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            _localScale = {divide(worldScale.x, p.x), divide(worldScale.y, p.y), divide(worldScale.z, p.z)};
        } else {
            _localScale = worldScale;
        }
    }
    // Scale was written directly above, and without worldPositionStays no setter ran at all, so
    // this reports the final state.
    OnTransformChanged();

    self->RefreshActiveInHierarchy();
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->_children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& children = GetGameObject()->_children;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return children[static_cast<size_t>(index)]->_transform;
}

// Returns a copy of the list, so a caller can reparent or reorder children while looping over it.
std::vector<Transform*> Transform::Children() const {
    std::vector<Transform*> result;
    for (auto& child : GetGameObject()->_children) {
        result.push_back(child->_transform);
    }
    return result;
}

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == GetGameObject()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int current = GetSiblingIndex();
    if (current < 0) {
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<size_t>(current)]);
    // Removing first and then inserting lands on the final index in both directions: moving A to 2
    // in A, B, C leaves B, C and then gives B, C, A.
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* parent = t->Parent()) {
        t = parent;
    }
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so an object counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

// Resolves one name per pass among direct children only, and the first match in sibling order
// wins. An empty path returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->GetGameObject()->_children) {
            if (child->Name() == name) {
                next = child->_transform;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

} // namespace Engine
