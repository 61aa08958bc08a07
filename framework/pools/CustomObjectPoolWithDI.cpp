/*
 * Has the application container build each copy, with no parent given, then hands the copy the
 * current engine pool.
 */
#include "framework/pools/CustomObjectPoolWithDI.h"

#include "engine/di/DiContainer.h"

namespace Orvelle::Core {

Engine::GameObject* CustomObjectPoolWithDI::CreatePooledItem() {
    Engine::GameObject* copy = Engine::DiContainer::Application().Instantiate(ObjectToPool(), nullptr);
    AttachToPool(copy, _pool);
    return copy;
}

} // namespace Orvelle::Core
