#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>
#include <string>

namespace Core::Levels {
class GameLevelsManager;
}

namespace UI::Panels {

/// What the three fight HUDs share: the hero's and the opponent's stats, a home button that
/// restarts the level (one press only) and a settings button.
class FightUIPanelBase : public Orvelle::Core::Ui::UiPanelBase {
public:

    /// Input off, a light haptic, the restart reported to analytics, then the level reloads.
    void HomeButtonClick();
    /// A light haptic, then "Settings" over the HUD.
    void SettingsButtonClick();

    [[nodiscard]] Engine::Button* HomeButton() const { return _homeButton.Get(); }
    [[nodiscard]] Engine::Text* StatsView() const { return _stats.Get(); }

protected:
    /// Takes the level manager from the game's panel manager, then shows the record.
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    /// The scene of a fight HUD named `name`.
    template <class T>
    static T* Build(const char* name);

    virtual void ShowRecord(const Orvelle::Core::Ui::UIData* data);
    void SetStatsText(const std::string& text);

    Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;

private:
    void Wire(Engine::Button* home, Engine::Button* settings, Engine::Text* stats);

    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Text> _stats;
    Engine::Subscription _homeClicked;
    Engine::Subscription _settingsClicked;
};

/// "BossFightUI": the boss and AI-rival fights.
class BossFightUIPanel final : public FightUIPanelBase {
public:
    static void BuildScene();
};

/// "BonusLevelBossFightUI": the bonus boss's fight, with the money it drops.
class BonusLevelBossFightUIPanel final : public FightUIPanelBase {
public:
    static void BuildScene();
};

/// "ArenaFightUI": the monster arena.
class ArenaFightUIPanel final : public FightUIPanelBase {
public:
    static void BuildScene();

protected:
    void ShowRecord(const Orvelle::Core::Ui::UIData* data) override;
};

} // namespace UI::Panels
