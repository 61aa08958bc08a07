#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Orvelle::Core::Extensions {

/// Helpers for a transform's children, a rect's edges and screen positions.
class TransformExtensions {
public:
    /// A new list of the direct children of `parent`, in their order.
    [[nodiscard]] static std::vector<Engine::Transform*> GetAllChilds(const Engine::Transform& parent);
    /// Destroys the object of every direct child (gone at the end of the frame); returns `transform`.
    static Engine::Transform& Clear(Engine::Transform& transform);

    /// Where the main camera sees `worldTransform`, in the units of `canvasObject`'s rect: the screen
    /// point scaled by (rect width / screen width, rect height / screen height); z is 0. The origin
    /// when there is no main camera.
    [[nodiscard]] static Engine::Vector3 GetPositionOnScreen(const Engine::Transform& worldTransform,
                                                             const Engine::GameObject& canvasObject);

    /// The distance of each edge inside its parent: Left and Bottom set the minimum offset,
    /// Right and Top the maximum one (negated). Each keeps the other coordinate.
    static Engine::RectTransform& Left(Engine::RectTransform& rt, float x);
    static Engine::RectTransform& Right(Engine::RectTransform& rt, float x);
    static Engine::RectTransform& Bottom(Engine::RectTransform& rt, float y);
    static Engine::RectTransform& Top(Engine::RectTransform& rt, float y);
};

} // namespace Orvelle::Core::Extensions
