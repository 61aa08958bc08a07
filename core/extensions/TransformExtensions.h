#pragma once

#include "engine/core/Transform.h"

#include <vector>

namespace Orvelle::Core::Extensions {

class TransformExtensions {
public:
    /// A new list of the direct children of `parent`, in their order.
    [[nodiscard]] static std::vector<Engine::Transform*> GetAllChilds(const Engine::Transform& parent);
    /// Destroys the object of every direct child (gone at the end of the frame); returns `transform`.
    static Engine::Transform& Clear(Engine::Transform& transform);
};

} // namespace Orvelle::Core::Extensions
