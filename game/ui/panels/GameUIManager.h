#pragma once

#include "framework/ui/UiManager.h"

#include <string>

namespace Engine {
class DiContainer;
}
namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::DebugTools {
class DebugPanel;
}

namespace UI::Panels {

/// The game's panel manager, one for the whole run.
class GameUIManager : public Orvelle::Core::Ui::UiManager {
public:
    void Construct(Engine::DiContainer& container);
    void Construct(Core::Levels::GameLevelsManager& gameLevelsManager,
                   Core::Heroes::SwitchCharacterService& switchCharacters);

    /// The initialised panel of that name; false when there is none.
    bool TryGetActivePanel(const std::string& name, Orvelle::Core::Ui::UiPanelBase*& panel) const;
    /// Hides every initialised panel by name, then forgets the manager's panel data.
    void HideImmediateAllActivePanels();

    [[nodiscard]] Core::Levels::GameLevelsManager& GameLevelsManager() const;

    /// The cheat panel, which stores itself here once built; it lives for the whole run.
    Core::DebugTools::DebugPanel* DebugPanel = nullptr;
    [[nodiscard]] Core::Heroes::SwitchCharacterService& SwitchCharacterService() const;

private:
    Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    Core::Heroes::SwitchCharacterService* _switchCharacters = nullptr;
};

} // namespace UI::Panels
