#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/heroes/CharacterTabRenderer.h"
#include "game/ui/heroes/HeroButtonsManager.h"
#include "game/ui/heroes/HeroBuyButton.h"
#include "game/ui/heroes/HeroStats.h"
#include "game/ui/heroes/HeroTabPurchaser.h"
#include "game/ui/heroes/HeroTabSelectionHandler.h"
#include "game/ui/menu/TicketView.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/tabs/ScreenTab.h"

#include <memory>

namespace Engine {
class Assets;
class DiContainer;
} // namespace Engine
namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Meta {
class Wallet;
}
namespace Orvelle::Core::Ui {
class UiManager;
}

namespace UI::Heroes {

/// The main menu's heroes screen: the roster in pages of six buttons, the preview of the hero last
/// picked, its extra stats and the button that buys it (money, tickets or an ad), and the money
/// and ticket counters. Picking a hero offers the interstitial first, then selects the hero if
/// the player owns it. The tab bar calls Init each time the tab is shown.
///
///     HeroesTab* tab = HeroesTab::Create(menuContent, container, assets);
///     tab->Init();
///     tab->Enable();
class HeroesTab final : public Tabs::ScreenTab {
public:
    static constexpr const char* ButtonLooks = "HeroButton";
    static constexpr const char* BuyButtonLooks = "HeroBuyButton";
    static constexpr const char* StatsContextName = "HeroSkills";
    static constexpr int ItemsOnPage = 6;

    /// Builds the tab, hidden, filling `parent`, with its preview stage in the scene being built;
    /// the wallet, the roster and the panel manager come from `container`, the looks from `assets`.
    static HeroesTab* Create(Engine::RectTransform* parent, Engine::DiContainer& container,
                             const Engine::Assets& assets);

    void Construct(Core::Meta::Wallet& wallet, Core::Heroes::SwitchCharacterService& switchCharacters,
                   Orvelle::Core::Ui::UiManager* gameUIManager);

    void Init() override;
    /// The back button: the menu's interstitial, then the tab hides and the footer goes home.
    void Back();
    void SettingsButtonClick();
    void PlayClickSound();

    [[nodiscard]] HeroButtonsManager* ButtonsManager() const { return _heroButtonsManager.Get(); }
    [[nodiscard]] HeroBuyButton* BuyButton() const { return _heroBuyButton.Get(); }
    [[nodiscard]] HeroStats* Stats() const { return _heroStats.Get(); }
    [[nodiscard]] Core::Heroes::CharacterTabRenderer* Preview() const { return _characterTabRenderer.Get(); }

protected:
    void OnDestroy() override;

private:
    friend class HeroesTabBuilder;

    Engine::Ref<HeroStats> _heroStats;
    Engine::Ref<HeroButtonsManager> _heroButtonsManager;
    Engine::Ref<HeroBuyButton> _heroBuyButton;
    Engine::Ref<Menu::WalletView> _walletView;
    Engine::Ref<Menu::TicketView> _ticketView;
    Engine::Ref<Core::Heroes::CharacterTabRenderer> _characterTabRenderer;
    Engine::Ref<Engine::RawImage> _previewImage;
    Engine::Ref<Engine::GameObject> _previewStage;
    Core::Meta::Wallet* _wallet = nullptr;
    Core::Heroes::SwitchCharacterService* _switchCharacters = nullptr;
    Orvelle::Core::Ui::UiManager* _gameUIManager = nullptr;
    std::unique_ptr<HeroTabPurchaser> _heroTabPurchaser;
    std::unique_ptr<HeroTabSelectionHandler> _heroTabSelectionHandler;
    bool _previewShown = false;
};

} // namespace UI::Heroes
