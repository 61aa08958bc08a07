#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/ui/heroes/HeroBuyButtonView.h"
#include "game/ui/heroes/PriceButtonSetter.h"
#include "game/ui/stats/ButtonPriceState.h"

#include <memory>

namespace UI::Heroes {

/// The button that buys the hero last picked: for money, for tickets, or after a rewarded ad
/// watched to the end. Hidden for a hero owned or locked.
class HeroBuyButton final : public Engine::Component {
public:
    /// The hero and how it is to be paid for.
    Engine::Event<Core::Heroes::CharacterInformationContainer, Stats::ButtonPriceState> Buy;

    void Set(HeroBuyButtonView* view, Core::Configs::Meta::PriceTextContextData priceTextContextData);

    void Init(const Core::Heroes::CharacterInformationContainer& container,
              Stats::ButtonPriceState buttonPriceState);
    void ProcessButton(Stats::ButtonPriceState state);
    /// Haptic, the tap sound, then Buy with the hero shown and its state (for an ad, once the ad
    /// was watched to the end).
    void ClickHandle();

    [[nodiscard]] Stats::ButtonPriceState State() const { return _buttonPriceState; }
    [[nodiscard]] const Core::Heroes::CharacterInformationContainer& Container() const { return _container; }

private:
    void ClickHandle(const Core::Heroes::CharacterInformationContainer& hero, Stats::ButtonPriceState state);

    Engine::Ref<HeroBuyButtonView> _view;
    Core::Configs::Meta::PriceTextContextData _priceTextContextData;
    Core::Heroes::CharacterInformationContainer _container;
    std::unique_ptr<PriceButtonSetter> _priceButtonSetter;
    Stats::ButtonPriceState _buttonPriceState = Stats::ButtonPriceState::None;
};

} // namespace UI::Heroes
