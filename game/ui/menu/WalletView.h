#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Core::Meta {
class Wallet;
}

namespace UI::Menu {

/// The money counter: the wallet's money as short text ("1.2K"), following every change.
class WalletView final : public Engine::Component {
public:
    void Init(Core::Meta::Wallet& wallet);
    void UpdateView(int money);

    /// The money icon, where money flying to the wallet lands.
    [[nodiscard]] Engine::RectTransform* IconOrigin() const { return _iconOrigin.Get(); }

    // Authoring.
    void SetViews(Engine::Text* moneyText, Engine::RectTransform* iconOrigin) {
        _moneyText = moneyText;
        _iconOrigin = iconOrigin;
    }

private:
    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::RectTransform> _iconOrigin;
    Engine::Subscription _changed;
};

} // namespace UI::Menu
