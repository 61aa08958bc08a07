/*
 * Creates one copy of the collect pool template under this object and binds its pool and
 * controller as ready instances. The two are also linked directly, and the pool then makes its
 * start items.
 */
#include "framework/effects/collect/CollectInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "framework/effects/collect/CollectController.h"
#include "framework/effects/collect/PoolCollectElements.h"

using Orvelle::Core::Effects::CollectEffect::CollectController;
using Orvelle::Core::Effects::CollectEffect::PoolCollectElements;

void CollectInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!m_collectPool.IsSet()) {
        throw Engine::DiError("CollectInstaller has no template to copy");
    }
    Engine::GameObject* made = Engine::Instantiate(m_collectPool, GetTransform());
    auto* pool = made->GetComponent<PoolCollectElements>();
    auto* controller = made->GetComponent<CollectController>();
    // Checked before any binding is made, so a template that lacks a component leaves the
    // container untouched, and the copy is destroyed before the throw.
    if (pool == nullptr || controller == nullptr) {
        Engine::GameObject::Destroy(made);
        throw Engine::DiError("the collect pool template '" + m_collectPool.Name() +
                              "' needs a PoolCollectElements and a CollectController on its root");
    }
    container.Bind<PoolCollectElements>().FromInstance(pool);
    container.Bind<CollectController>().FromInstance(controller);
    controller->SetPool(pool);
    pool->CreateStartElements();
}
