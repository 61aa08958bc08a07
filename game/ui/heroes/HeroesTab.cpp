/*
 * Runs the heroes screen: Init connects the buttons, the stats row, the buy button and the
 * services, and the click methods answer the header. Construct has to come before Init, which
 * otherwise returns with nothing done. Two helpers, made anew on each Init, carry the flow: one
 * takes a picked hero to the stats and the buy button, the other takes a buy tap to the service
 * and back to the buttons.
 */
#include "game/ui/heroes/HeroesTab.h"

#include "engine/render/TextureHandles.h"
#include "engine/services/Haptics.h"
#include "framework/ui/UiManager.h"
#include "game/shell/Wallet.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/sound/SoundManager.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/tabs/TabButtonsInitialisations.h"

namespace UI::Heroes {

namespace {

void HapticAndTap() {
    Engine::Haptics::ImpactLight();
    if (auto* sound = Tools::Singleton<Sound::SoundManager>::Instance()) {
        sound->SoundTapButton();
    }
}

} // namespace

void HeroesTab::Construct(Core::Meta::Wallet& wallet, Core::Heroes::SwitchCharacterService& switchCharacters,
                          Orvelle::Core::Ui::UiManager* gameUIManager) {
    _wallet = &wallet;
    _switchCharacters = &switchCharacters;
    _gameUIManager = gameUIManager;
}

void HeroesTab::Init() {
    HeroStats* stats = _heroStats.Get();
    HeroButtonsManager* buttons = _heroButtonsManager.Get();
    HeroBuyButton* buy = _heroBuyButton.Get();
    if (stats == nullptr || buttons == nullptr || buy == nullptr || _switchCharacters == nullptr ||
        _wallet == nullptr) {
        return;
    }
    // The old purchaser stops listening before the new one starts; with both subscribed, one tap
    // would buy twice.
    if (_heroTabPurchaser) {
        _heroTabPurchaser->Dispose();
    }
    _heroTabPurchaser = std::make_unique<HeroTabPurchaser>(*_switchCharacters, *buttons, *buy);
    _heroTabPurchaser->Init();
    if (_heroTabSelectionHandler) {
        _heroTabSelectionHandler->Dispose();
    }
    _heroTabSelectionHandler =
        std::make_unique<HeroTabSelectionHandler>(*stats, *buy, *_switchCharacters, *buttons);
    // Subscribed before the buttons are set up below, so a pick raised during that setup is
    // already heard.
    _heroTabSelectionHandler->Init();
    // The preview follows every hero picked from its first showing on.
    if (!_previewShown) {
        if (Core::Heroes::CharacterTabRenderer* preview = _characterTabRenderer.Get()) {
            preview->Init(*_switchCharacters);
            if (Engine::RawImage* image = _previewImage.Get(); image != nullptr && preview->RenderTexture()) {
                image->SetTexture(Engine::TextureHandles::Publish(preview->RenderTexture()));
            }
            // Set only when there was a preview to start, so a later Init tries again otherwise.
            _previewShown = true;
        }
    }
    // HeroStats::Init only forgets its views, so they have to be destroyed first or they would
    // keep their points taken.
    stats->DestroyStatViews();
    stats->Init();
    buttons->Init(*_switchCharacters);
    if (Menu::WalletView* wallet = _walletView.Get()) {
        wallet->Init(*_wallet);
    }
    if (Menu::TicketView* tickets = _ticketView.Get()) {
        tickets->Init(*_wallet);
    }
}

void HeroesTab::Back() {
    HapticAndTap();
    // The callback may run after the tab is gone, so it holds a Ref instead of this and does
    // nothing when that comes back null.
    Core::Ads::NimbraAdsManager::LaunchInterstitialMenu([self = Engine::Ref<HeroesTab>(this)] {
        if (HeroesTab* tab = self.Get()) {
            tab->Disable();
            // The footer goes home with it, so the menu is not left with no screen showing.
            Engine::GameObject* menu = tab->GetTransform()->Root()->GetGameObject();
            if (auto* footer = menu->GetComponentInChildren<Tabs::TabButtonsInitialisations>()) {
                footer->ShowHome();
            }
        }
    });
}

void HeroesTab::SettingsButtonClick() {
    HapticAndTap();
    if (_gameUIManager != nullptr) {
        _gameUIManager->ShowUiPanel(Panels::GameScenes::Settings, false);
    }
}

void HeroesTab::PlayClickSound() {
    HapticAndTap();
}

void HeroesTab::OnDestroy() {
    if (_heroTabPurchaser) {
        _heroTabPurchaser->Dispose();
    }
    if (_heroTabSelectionHandler) {
        _heroTabSelectionHandler->Dispose();
    }
    // The stage is not a child of the tab, so it has to be destroyed separately.
    if (Engine::GameObject* stage = _previewStage.Get()) {
        Engine::Object::Destroy(stage);
    }
}

} // namespace UI::Heroes
