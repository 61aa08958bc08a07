/*
 * Supplies the pool of money pick-ups and lets its template be swapped during a run. A template
 * name is looked up, wrapped by PickUpTemplate with the collider, layer and component a pick-up
 * needs, and passed to the other ReInit, which replaces the template, clears the pool and refills
 * it through Init.
 */
#include "game/gameplay/money/CollectableMoneyPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/money/CollectableResource.h"

#include <string_view>
#include <type_traits>

namespace Core::Environment {

namespace {
constexpr int MaxParkedCoins = 200;
}

CollectableMoneyPool::CollectableMoneyPool() {
    // The limit is set by visiting the pool's own fields by name; the compile-time type check lets
    // the same visitor accept fields that are not int.
    auto raiseMaximum = [](std::string_view name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (name == "_maxPoolSize") {
                field = MaxParkedCoins;
            }
        }
    };
    Fields(raiseMaximum);
}

Engine::ObjectTemplate CollectableMoneyPool::PickUpTemplate(const Engine::ObjectTemplate& look) {
    // The look is captured by value because the builder runs later, when the caller's reference
    // may no longer be valid.
    return Engine::ObjectTemplate(look.Name(), [look](Engine::GameObject& root) {
        look.Build(root.GetTransform());
        root.SetLayer(CollectableResource::CollectableMoneyLayer());
        auto* sphere = root.AddComponent<Engine::SphereCollider>();
        sphere->SetTrigger(true);
        sphere->SetRadius(PickUpRadius);
        // Raising the centre by the radius rests the sphere on the root's origin, so it spans
        // heights 0 to 0.8.
        sphere->SetCenter({0, PickUpRadius, 0});
        root.AddComponent<CollectableResource>();
    });
}

void CollectableMoneyPool::ReInit(const std::string& moneyTemplate) {
    auto* templates = Engine::DiContainer::Application().TryResolve<Engine::ObjectTemplates>();
    if (templates == nullptr || !templates->Contains(moneyTemplate)) {
        Engine::Debug::LogError("No money template \"" + moneyTemplate + "\" is registered");
        return;
    }
    ReInit(PickUpTemplate(templates->Get(moneyTemplate)));
}

void CollectableMoneyPool::ReInit(Engine::ObjectTemplate moneyTemplate) {
    SetMainObject(std::move(moneyTemplate));
    // There is no pool to clear before the first Init.
    if (_pool) {
        _pool->Clear();
    }
    Init();
}

void CollectableMoneyPool::Init() {
    if (GetTransform()->Parent() == nullptr) {
        CustomPool::Init();
        return;
    }
    InitPool();
    // Used only if the fields hold no int named _defaultCapacity.
    int capacity = 4;
    auto readCapacity = [&capacity](std::string_view name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (name == "_defaultCapacity") {
                capacity = field;
            }
        }
    };
    Fields(readCapacity);
    for (int i = 0; i < capacity; ++i) {
        Engine::GameObject* copy = CreatePooledItem();
        // Releasing a fresh copy parks it, so the pool starts with stock ready to hand out.
        Orvelle::Core::RequirePoolable(*copy).Release();
    }
}

} // namespace Core::Environment
