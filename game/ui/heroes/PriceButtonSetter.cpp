/*
 * Joins a price string with the icon chosen by the button state. The result goes to the view,
 * which must outlive this object. Init must come before SetStatPrice: until then the parameter
 * list is empty and the configured size and spacing are not passed on.
 */
#include "game/ui/heroes/PriceButtonSetter.h"

#include "game/shell/tools/EmojiConverter.h"

#include <cstddef>
#include <iterator>

namespace UI::Heroes {

void PriceButtonSetter::Init() {
    _parameters = {Tools::EmojiSizeParameter{_priceTextContextData.Size},
                   Tools::EmojiSpaceParameter{_priceTextContextData.Space, Tools::TypeSide::Left}};
}

void PriceButtonSetter::SetStatPrice(const std::string& price, Stats::ButtonPriceState state) {
    _view->SetPriceText(Tools::EmojiConverter::TextAndEmoji(price, GetEmojiCode(state), _parameters));
}

const char* PriceButtonSetter::GetEmojiCode(Stats::ButtonPriceState state) {
    switch (state) {
    case Stats::ButtonPriceState::Ticket:
        return Tools::EmojiConverter::TicketEmojiCode;
    case Stats::ButtonPriceState::Money:
        return Tools::EmojiConverter::DollarEmojiCode;
    case Stats::ButtonPriceState::NotEnoughMoney:
        return Tools::EmojiConverter::DollarEmojiCodeNonActive;
    default:
        return "";
    }
}

const char* PriceButtonSetter::StateName(Stats::ButtonPriceState state) {
    // Indexed by the state's numeric value, so the order must match the enum; 7 gives "Money".
    static constexpr const char* names[] = {"None",   "Active", "NonActive", "Opened",        "Ads",
                                            "Ticket", "Locked", "Money",     "NotEnoughMoney"};
    const auto index = static_cast<size_t>(state);
    // A negative value becomes a huge index and also gives "Unknown".
    return index < std::size(names) ? names[index] : "Unknown";
}

} // namespace UI::Heroes
