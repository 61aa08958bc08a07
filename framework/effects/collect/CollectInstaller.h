#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace Engine {
class DiContainer;
}

/// Binds the collect flights' pool and controller, both components of one new copy of
/// m_collectPool (made at once, under this object), and fills the pool with its start items.
class CollectInstaller : public Engine::Component {
public:
    /// Its root carries a PoolCollectElements and a CollectController.
    Engine::ObjectTemplate m_collectPool;

    /// Throws Engine::DiError when the template lacks either component.
    void InstallBindings(Engine::DiContainer& container);
};
