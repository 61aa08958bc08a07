/*
 * Shows the wallet's money as short text, first at Init and then from the change event.
 */
#include "game/ui/menu/WalletView.h"

#include "game/shell/Wallet.h"
#include "game/shell/tools/TextToLettersConverter.h"

namespace UI::Menu {

void WalletView::Init(Core::Meta::Wallet& wallet) {
    UpdateView(wallet.Money().Value());
    // The current amount is drawn before this, as the handler covers later changes.
    _changed = wallet.Money().OnValueChanged().Subscribe([this](int money) { UpdateView(money); });
}

void WalletView::UpdateView(int money) {
    if (Engine::Text* text = _moneyText.Get()) {
        text->SetText(Tools::TextToLettersConverter::FormatValue(money));
    }
}

} // namespace UI::Menu
