/*
 * Copies the effects template under this object, then binds the pool found on the copy and a
 * manager over it in the container, ready for effects to be requested.
 */
#include "framework/effects/EffectInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "framework/effects/Effects.h"

#include <memory>

using Orvelle::Core::Effects::EffectManager;
using Orvelle::Core::Effects::Effects;

void EffectInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!effects.IsSet()) {
        throw Engine::DiError("EffectInstaller has no template to copy");
    }
    Engine::GameObject* made = Engine::Instantiate(effects, GetTransform());
    auto* pool = made->GetComponent<Effects>();
    if (pool == nullptr) {
        // The copy already exists here, so it is destroyed before the throw and no unusable pool
        // stays in the scene.
        Engine::GameObject::Destroy(made);
        throw Engine::DiError("the effects template '" + effects.Name() +
                              "' needs an Effects component on its root");
    }
    container.Bind<Effects>().FromInstance(pool);
    auto manager = std::make_shared<EffectManager>(*pool);
    container.Bind<EffectManager>().FromInstance(manager);
    manager->Init();
}
