/*
 * Sets up the coin pool by raising its inherited size limit and handing it a template that builds
 * a coin from code.
 */
#include "game/gameplay/money/DropMoneyPool.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTemplate.h"
#include "game/gameplay/money/DropMoney.h"

#include <string_view>
#include <type_traits>

namespace Core::Environment {

namespace {
constexpr int MaxParkedCoins = 200;
}

DropMoneyPool::DropMoneyPool() {
    auto raiseMaximum = [](std::string_view name, auto& field) {
        // The lambda is instantiated for each field type that Fields visits, so the type test
        // keeps the int assignment out of the others.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (name == "_maxPoolSize") {
                field = MaxParkedCoins;
            }
        }
    };
    Fields(raiseMaximum);
    SetMainObject(CoinTemplate());
}

Engine::ObjectTemplate DropMoneyPool::CoinTemplate() {
    return Engine::UiTemplate("DropMoney", [](Engine::GameObject& root) {
        auto* rect = Engine::RectTransform::Of(&root);
        rect->SetAnchors({0, 0}, {0, 0});
        // A centred pivot makes the coin's position its middle, so it lands centred on its target.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({CoinSize, CoinSize});
        auto* image = root.AddComponent<Engine::Image>();
        image->SetSprite("Coin");
        image->SetColor(Engine::Color::White());
        // Coins fly over the HUD and must not catch touches meant for it.
        image->SetRaycastTarget(false);
        root.AddComponent<DropMoney>();
    });
}

} // namespace Core::Environment
