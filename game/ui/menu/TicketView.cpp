/*
 * Shows the wallet's reward tickets as short text, once at Init and again on each change.
 */
#include "game/ui/menu/TicketView.h"

#include "game/shell/Wallet.h"
#include "game/shell/tools/TextToLettersConverter.h"

namespace UI::Menu {

void TicketView::Init(Core::Meta::Wallet& wallet) {
    UpdateView(wallet.RewardTickets().Value());
    // Subscribing follows the first update, which shows the balance already held. The handler
    // captures this view.
    _changed =
        wallet.RewardTickets().OnValueChanged().Subscribe([this](int tickets) { UpdateView(tickets); });
}

void TicketView::UpdateView(int tickets) {
    if (Engine::Text* text = _text.Get()) {
        text->SetText(Tools::TextToLettersConverter::FormatValue(tickets));
    }
}

} // namespace UI::Menu
