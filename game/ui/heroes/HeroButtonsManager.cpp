/*
 * Spreads the roster over a fixed set of slots, page by page, and reports the hero picked. Set
 * supplies the slots and the wallet and has to run before Init, which stores the roster, starts
 * the pagination and fills the slots. Turning a page refills the same slots from the stored
 * roster. _pickedHeroId carries the pick across pages, and both a tap and the opening of the tab
 * lead to OnCharacterSelected.
 */
#include "game/ui/heroes/HeroButtonsManager.h"

#include "engine/core/GameObject.h"
#include "game/shell/heroes/SwitchCharacterService.h"

#include <algorithm>

namespace UI::Heroes {

void HeroButtonsManager::Set(std::vector<HeroButton*> heroButtons, int itemsOnPage,
                             Core::Configs::Meta::PriceTextContextData priceTextContextData,
                             UI::Pagination::Pagination* pagination, Core::Meta::Wallet& wallet) {
    _heroButtons.assign(heroButtons.begin(), heroButtons.end());
    // Emptied before resizing: subscriptions left over would still count as active, and
    // SpawnHeroButtons would then skip the new buttons.
    _clicks.clear();
    _clicks.resize(_heroButtons.size());
    _itemsOnPage = std::max(itemsOnPage, 1);
    _priceTextContextData = priceTextContextData;
    _pagination = pagination;
    _wallet = &wallet;
}

void HeroButtonsManager::Init(Core::Heroes::SwitchCharacterService& service) {
    _switchCharacters = &service;
    _containers = service.CharacterInformationContainers();
    // A later Init keeps the last pick over the service's selected hero.
    if (!_pickedHeroId) {
        _pickedHeroId = service.SelectedCharacter().ID;
    }
    // Comes before the slots are filled, as GetCharactersOnPage asks the pagination for its page.
    // The callback reads _containers, so that is set earlier still.
    if (UI::Pagination::Pagination* pagination = _pagination.Get()) {
        pagination->Init(_itemsOnPage, static_cast<int>(_containers.size()), [this] { OnPageChanged(); });
        pagination->InitialisePages();
    }
    SpawnHeroButtons(GetCharactersOnPage(_containers));
    ShowPicked();
}

void HeroButtonsManager::Dispose() {
    for (Engine::Subscription& click : _clicks) {
        click.Reset();
    }
}

std::vector<Core::Heroes::CharacterInformationContainer> HeroButtonsManager::GetCharactersOnPage(
    const std::vector<Core::Heroes::CharacterInformationContainer>& list) const {
    const UI::Pagination::Pagination* pagination = _pagination.Get();
    const size_t page =
        pagination != nullptr ? static_cast<size_t>(std::max(pagination->CurrentPage(), 0)) : 0;
    // Both ends are held to the list: with 14 heroes and 6 a page, page 2 runs from 12 to 14, two
    // heroes, and page 3 gives an empty range.
    const size_t first = std::min(list.size(), page * static_cast<size_t>(_itemsOnPage));
    const size_t last = std::min(list.size(), first + static_cast<size_t>(_itemsOnPage));
    return {list.begin() + static_cast<std::ptrdiff_t>(first),
            list.begin() + static_cast<std::ptrdiff_t>(last)};
}

void HeroButtonsManager::SpawnHeroButtons(
    const std::vector<Core::Heroes::CharacterInformationContainer>& pageItems) {
    for (size_t i = 0; i < _heroButtons.size(); ++i) {
        HeroButton* button = _heroButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        if (i >= pageItems.size()) {
            // Drops the mark the slot may still carry from a fuller page.
            button->DeSelect();
            button->GetGameObject()->SetActive(false);
            continue;
        }
        button->GetGameObject()->SetActive(true);
        button->Init(_priceTextContextData, pageItems[i], *_wallet);
        // A slot is subscribed once and reused; the event brings the hero, so a new page needs no
        // new handler.
        if (!_clicks[i].Active()) {
            _clicks[i] = button->Clicked.Subscribe(
                [this](const Core::Heroes::CharacterInformationContainer& hero, HeroButton* clicked) {
                    OnHeroButtonClicked(hero, clicked);
                });
        }
        // Done after Init, because Init gives the view a fresh changer without a mark.
        if (_pickedHeroId == pageItems[i].ID) {
            button->Select();
        } else {
            button->DeSelect();
        }
    }
}

void HeroButtonsManager::OnHeroButtonClicked(const Core::Heroes::CharacterInformationContainer& hero,
                                             HeroButton* button) {
    _pickedHeroId = hero.ID;
    for (const Engine::Ref<HeroButton>& slot : _heroButtons) {
        if (HeroButton* other = slot.Get()) {
            if (other == button) {
                other->Select();
            } else {
                other->DeSelect();
            }
        }
    }
    // Raised last, so listeners find the new pick and the marks in place.
    OnCharacterSelected.Raise(hero, button->PriceState());
}

void HeroButtonsManager::OnPageChanged() {
    SpawnHeroButtons(GetCharactersOnPage(_containers));
}

void HeroButtonsManager::ShowPicked() {
    for (const Engine::Ref<HeroButton>& slot : _heroButtons) {
        HeroButton* button = slot.Get();
        if (button != nullptr && button->GetGameObject()->ActiveSelf() &&
            button->GetSelectionState() == SelectionState::Selected) {
            OnHeroButtonClicked(button->Container(), button);
            return;
        }
    }
    // The hero picked is on another page: its stats and buy button show all the same.
    for (const Core::Heroes::CharacterInformationContainer& hero : _containers) {
        if (hero.ID == _pickedHeroId) {
            // No visible slot is marked for this hero, so its state is worked out from the wallet;
            // a pick missing from the roster raises nothing.
            OnCharacterSelected.Raise(hero, HeroButton::StateOf(hero, *_wallet));
            return;
        }
    }
}

} // namespace UI::Heroes
