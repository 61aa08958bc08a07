/*
 * Declares a text counter that Init ties to a wallet's ticket balance.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Core::Meta {
class Wallet;
}

namespace UI::Menu {

/// The reward-ticket counter, following every change.
class TicketView final : public Engine::Component {
public:
    void Init(Core::Meta::Wallet& wallet);
    void UpdateView(int tickets);

    // Authoring.
    void SetText(Engine::Text* text) { _text = text; }

private:
    // May be unset or destroyed; UpdateView then leaves the display alone.
    Engine::Ref<Engine::Text> _text;
    // Held as a member so the wallet subscription is tied to this view.
    Engine::Subscription _changed;
};

} // namespace UI::Menu
