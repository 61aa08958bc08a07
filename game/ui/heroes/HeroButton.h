#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/ui/heroes/HeroButtonShopState.h"
#include "game/ui/heroes/HeroButtonView.h"
#include "game/ui/heroes/PriceButtonSetter.h"
#include "game/ui/heroes/SelectionState.h"
#include "game/ui/stats/ButtonPriceState.h"
#include "game/ui/stats/StatUpButtonAnimation.h"

#include <memory>

namespace Core::Meta {
class Wallet;
}

namespace UI::Heroes {

/// One slot of the heroes tab's page: a hero's icon and what it costs, or its lock. A tap offers
/// the interstitial first, then reports the hero picked.
class HeroButton final : public Engine::Component {
public:
    /// The hero picked (a copy of its record as the slot was set up) and the slot.
    Engine::Event<Core::Heroes::CharacterInformationContainer, HeroButton*> Clicked;

    void SetView(HeroButtonView* view, Stats::StatUpButtonAnimation* animation = nullptr) {
        _view = view;
        _animation = animation;
    }

    /// Shows `hero`: its state (locked, owned, or what it is bought with and whether the wallet can
    /// pay), its price and its icon; a slot that can be tapped gets a button and its press
    /// feedback.
    void Init(const Core::Configs::Meta::PriceTextContextData& priceTextContextData,
              const Core::Heroes::CharacterInformationContainer& hero, Core::Meta::Wallet& wallet);
    void Select();
    void DeSelect();
    void ClickHandle();

    [[nodiscard]] Stats::ButtonPriceState PriceState() const { return _priceState; }
    [[nodiscard]] SelectionState GetSelectionState() const { return _selectionState; }
    [[nodiscard]] const Core::Heroes::CharacterInformationContainer& Container() const {
        return _characterInformationContainer;
    }

    /// The state a hero's slot takes with the wallet as it is.
    [[nodiscard]] static Stats::ButtonPriceState
    StateOf(const Core::Heroes::CharacterInformationContainer& hero, Core::Meta::Wallet& wallet);

private:
    void ProcessInfoContainer();

    Stats::ButtonPriceState _priceState = Stats::ButtonPriceState::None;
    Engine::Ref<Stats::StatUpButtonAnimation> _animation;
    Engine::Ref<HeroButtonView> _view;
    std::unique_ptr<PriceButtonSetter> _priceButtonSetter;
    std::shared_ptr<HeroButtonShopState> _heroButtonShopState;
    Core::Heroes::CharacterInformationContainer _characterInformationContainer;
    SelectionState _selectionState = SelectionState::None;
    Core::Meta::Wallet* _wallet = nullptr;
};

} // namespace UI::Heroes
