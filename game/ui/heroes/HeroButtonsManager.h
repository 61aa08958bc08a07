#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/pagination/Pagination.h"
#include "game/shell/configs/PriceTextContextData.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/ui/heroes/HeroButton.h"
#include "game/ui/stats/ButtonPriceState.h"

#include <optional>
#include <vector>

namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Meta {
class Wallet;
}

namespace UI::Heroes {

/// The page of hero buttons: the roster in pages of `_itemsOnPage` slots, the slot of the hero
/// last picked marked. The mark follows the hero, not the slot, so paging shows it only on the
/// page the hero is on.
class HeroButtonsManager final : public Engine::Component {
public:
    /// A hero was picked (or the tab opened on it), with the state its slot showed.
    Engine::Event<Core::Heroes::CharacterInformationContainer, Stats::ButtonPriceState> OnCharacterSelected;

    /// What the scene's author sets; fewer than one item a page counts as one.
    void Set(std::vector<HeroButton*> heroButtons, int itemsOnPage,
             Core::Configs::Meta::PriceTextContextData priceTextContextData,
             UI::Pagination::Pagination* pagination, Core::Meta::Wallet& wallet);

    /// Shows the current page of the service's roster, then the hero last picked (at first the
    /// selected one) as if it had been picked again.
    void Init(Core::Heroes::SwitchCharacterService& service);
    /// Stops following the slots' taps.
    void Dispose();

    [[nodiscard]] std::vector<Core::Heroes::CharacterInformationContainer>
    GetCharactersOnPage(const std::vector<Core::Heroes::CharacterInformationContainer>& list) const;
    void SpawnHeroButtons(const std::vector<Core::Heroes::CharacterInformationContainer>& pageItems);
    void OnHeroButtonClicked(const Core::Heroes::CharacterInformationContainer& hero, HeroButton* button);
    void OnPageChanged();

    [[nodiscard]] const std::vector<Engine::Ref<HeroButton>>& HeroButtons() const { return _heroButtons; }
    [[nodiscard]] UI::Pagination::Pagination* GetPagination() const { return _pagination.Get(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    /// The hero picked, its slot's state, and each slot's mark.
    void ShowPicked();

    std::vector<Engine::Ref<HeroButton>> _heroButtons;
    std::vector<Engine::Subscription> _clicks;
    int _itemsOnPage = 6;
    Core::Configs::Meta::PriceTextContextData _priceTextContextData;
    Engine::Ref<UI::Pagination::Pagination> _pagination;
    Core::Meta::Wallet* _wallet = nullptr;
    Core::Heroes::SwitchCharacterService* _switchCharacters = nullptr;
    std::vector<Core::Heroes::CharacterInformationContainer> _containers;
    std::optional<int> _pickedHeroId;
};

} // namespace UI::Heroes
