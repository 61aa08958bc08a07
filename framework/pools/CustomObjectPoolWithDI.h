#pragma once

#include "framework/pools/CustomObjectPool.h"

namespace Orvelle::Core {

/// A CustomObjectPool whose copies are built by the application container, so their components
/// receive their collaborators.
class CustomObjectPoolWithDI : public CustomObjectPool {
public:
    using CustomObjectPool::CustomObjectPool;

protected:
    Engine::GameObject* CreatePooledItem() override;
};

} // namespace Orvelle::Core
