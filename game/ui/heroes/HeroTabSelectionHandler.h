/*
 * Passes a hero picked among the roster buttons on to the stats row, the buy button and the roster
 * service, in that order. Init starts the listening and Dispose ends it.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/ui/stats/ButtonPriceState.h"

namespace Core::Heroes {
class SwitchCharacterService;
}

namespace UI::Heroes {

class HeroBuyButton;
class HeroButtonsManager;
class HeroStats;

/// A hero picked shows its stats and its buy button, and becomes the selected hero when owned.
class HeroTabSelectionHandler {
public:
    HeroTabSelectionHandler(HeroStats& heroStats, HeroBuyButton& buyButton,
                            Core::Heroes::SwitchCharacterService& service, HeroButtonsManager& buttonsManager)
        : _heroStats(&heroStats), _buyButton(&buyButton), _service(&service),
          _buttonsManager(&buttonsManager) {}

    void Init();
    void Dispose() { _selected.Reset(); }
    void OnCharacterSelected(const Core::Heroes::CharacterInformationContainer& hero,
                             Stats::ButtonPriceState state);

private:
    // These four are borrowed, not owned: they have to stay alive for as long as the handler is
    // subscribed.
    HeroStats* _heroStats;
    HeroBuyButton* _buyButton;
    Core::Heroes::SwitchCharacterService* _service;
    HeroButtonsManager* _buttonsManager;
    // Its callback captures this handler, so it must not outlive it.
    Engine::Subscription _selected;
};

} // namespace UI::Heroes
