#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/bars/GameBarIcons.h"
#include "game/ui/bars/GameBars.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/input/InstantClickNotifier.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/panels/GamePanelData.h"

#include <memory>
#include <string>

namespace Core::Levels {
class GameLevelsManager;
}

namespace UI::Panels {

/// What the three fight HUDs share: the hero's and the opponent's stat bars, a home button that
/// restarts the level (one press only) and a settings button.
class FightUIPanelBase : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// The keys the turn-based HUDs publish their gauge and tap area under.
    static constexpr const char* ImpactScaleKey = "ImpactScale";
    static constexpr const char* ClickAreaKey = "ClickArea";

    /// Input off, a light haptic and the tap sound, the restart reported to analytics, then the
    /// level reloads.
    void HomeButtonClick();
    /// A light haptic and the tap sound, then "Settings" over the HUD; the HUD's input stays on.
    void SettingsButtonClick();

    [[nodiscard]] Engine::Button* HomeButton() const { return _homeButton.Get(); }
    [[nodiscard]] Bars::GameBars* GameBars() const { return _gameBars.Get(); }
    /// The gauge and the tap area of the turn-based HUDs; null on the arena's.
    [[nodiscard]] ImpactScaleData::ImpactScale* ImpactScale() const { return _impactScale.Get(); }
    [[nodiscard]] Input::InstantClickNotifier* ClickArea() const { return _clickArea.Get(); }

protected:
    /// Takes the level manager from the game's panel manager, then shows the record.
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    /// The scene of a fight HUD named `name`; the turn-based ones get the gauge and the tap area.
    template <class T>
    static T* Build(const char* name, bool turnBased);

    virtual void ShowRecord(const Orvelle::Core::Ui::UIData* data);
    /// The boss HUDs: bars against the enemy, the avatars, then the gauge and the tap area published.
    void ShowBossRecord(const GameEquipmentData& record);

    Core::Levels::GameLevelsManager* _gameLevelsManager = nullptr;

private:
    void Wire(Engine::Button* home, Engine::Button* settings);

    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Bars::GameBars> _gameBars;
    Engine::Ref<Bars::GameBarIcons> _gameBarIcons;
    Engine::Ref<ImpactScaleData::ImpactScale> _impactScale;
    Engine::Ref<Input::InstantClickNotifier> _clickArea;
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
    /// The fight's temporary wallet shown by the HUD; null before Init.
    [[nodiscard]] Core::Meta::Wallet* Wallet() const { return _wallet; }
    /// The counter of that wallet, whose icon the ejected coins fly to.
    [[nodiscard]] Menu::WalletView* WalletView() const { return _walletView.Get(); }

protected:
    void ShowRecord(const Orvelle::Core::Ui::UIData* data) override;

private:
    Core::Meta::Wallet* _wallet = nullptr;
    Engine::Ref<Menu::WalletView> _walletView;
};

/// "ArenaFightUI": the monster arena.
class ArenaFightUIPanel final : public FightUIPanelBase {
public:
    static void BuildScene();

protected:
    void ShowRecord(const Orvelle::Core::Ui::UIData* data) override;
};

} // namespace UI::Panels
