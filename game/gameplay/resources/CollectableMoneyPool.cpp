/*
 * Sets the pool's size once, then rebuilds its contents whenever the template changes.
 */
#include "game/gameplay/resources/CollectableMoneyPool.h"

#include <string_view>
#include <type_traits>

namespace Core::Resources {

CollectableMoneyPool::CollectableMoneyPool() {
    Fields([](std::string_view name, auto& field) {
        // The lambda is compiled for each field's type, so the assignment must sit behind a
        // compile-time check for int.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (name == "_maxPoolSize") {
                field = 200;
            }
        }
    });
}

void CollectableMoneyPool::ReInit(Engine::ObjectTemplate moneyTemplate) {
    SetMainObject(std::move(moneyTemplate));
    if (_pool) {
        _pool->Clear();
    }
    Init();
}

} // namespace Core::Resources
