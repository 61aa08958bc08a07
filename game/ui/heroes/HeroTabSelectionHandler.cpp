#include "game/ui/heroes/HeroTabSelectionHandler.h"

#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/ui/heroes/HeroButtonsManager.h"
#include "game/ui/heroes/HeroBuyButton.h"
#include "game/ui/heroes/HeroStats.h"

namespace UI::Heroes {

void HeroTabSelectionHandler::Init() {
    _selected = _buttonsManager->OnCharacterSelected.Subscribe(
        [this](const Core::Heroes::CharacterInformationContainer& hero, Stats::ButtonPriceState state) {
            OnCharacterSelected(hero, state);
        });
}

void HeroTabSelectionHandler::OnCharacterSelected(const Core::Heroes::CharacterInformationContainer& hero,
                                                  Stats::ButtonPriceState state) {
    _heroStats->UpdateStats(hero.AdditionalStats);
    _buyButton->Init(hero, state);
    // Only an owned, open hero not selected yet becomes the selected one; any other is only shown.
    _service->SelectCharacter(hero.ID);
}

} // namespace UI::Heroes
