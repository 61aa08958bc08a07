/*
 * Extends the panel manager with two game services for its callers, and with a lookup and a
 * hide-all over the initialised panels. Construct has to run before either service accessor; the
 * container overload resolves both services and passes them on. The manager keeps plain pointers
 * to them, so both must stay alive for as long as it hands them out.
 */
#include "game/ui/panels/GameUIManager.h"

#include "engine/di/DiContainer.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <stdexcept>

namespace UI::Panels {

void GameUIManager::Construct(Engine::DiContainer& container) {
    Construct(container.Resolve<Core::Levels::GameLevelsManager>(),
              container.Resolve<Core::Heroes::SwitchCharacterService>());
}

void GameUIManager::Construct(Core::Levels::GameLevelsManager& gameLevelsManager,
                              Core::Heroes::SwitchCharacterService& switchCharacters) {
    _gameLevelsManager = &gameLevelsManager;
    _switchCharacters = &switchCharacters;
}

// `panel` is overwritten in both cases, so after false it is null and its earlier value is lost.
bool GameUIManager::TryGetActivePanel(const std::string& name, Orvelle::Core::Ui::UiPanelBase*& panel) const {
    panel = FindInitialisedUiPanel(name);
    return panel != nullptr;
}

void GameUIManager::HideImmediateAllActivePanels() {
    for (const std::string& name : _initedPanels.Keys()) {
        HidePanel(name);
    }
    ResetUIData();
}

// Throws instead of dereferencing null when called before Construct.
Core::Levels::GameLevelsManager& GameUIManager::GameLevelsManager() const {
    if (_gameLevelsManager == nullptr) {
        throw std::logic_error("GameUIManager has no level manager");
    }
    return *_gameLevelsManager;
}

Core::Heroes::SwitchCharacterService& GameUIManager::SwitchCharacterService() const {
    if (_switchCharacters == nullptr) {
        throw std::logic_error("GameUIManager has no hero roster");
    }
    return *_switchCharacters;
}

} // namespace UI::Panels
