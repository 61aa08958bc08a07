/*
 * Runs the menu shown between levels: it fills the hero preview, upgrades, wallet and level road,
 * pays out a leaderboard prize and starts the game on a touch. OnInit does the wiring from the
 * data record, the manager and the application container, and adapts the view to the tutorial's
 * state. A prize is paid in steps by Update once its popup animation ends, and DeInit pays what
 * remains if the menu goes first. _prizeAmount and _prevMoneyAccrual are the shared state that
 * keeps this payment exact.
 */
#include "game/ui/panels/UpgradeMenuPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/TextureHandles.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UiManager.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/input/IPlayerMovementInput.h"
#include "game/shell/Wallet.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"

#include <string>

namespace UI::Panels {

void UpgradeMenuPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    _upgradeMenuData = std::dynamic_pointer_cast<UpgradeMenuData>(data);
    auto* manager = dynamic_cast<GameUIManager*>(UIManager);
    Engine::DiContainer& container = Engine::DiContainer::Application();
    _wallet = container.TryResolve<Core::Meta::Wallet>();
    // The record, the manager and the wallet are required; everything fetched later is optional
    // and checked where it is used. Leaving here means _textFade was never created, which is why
    // DeInit tests it.
    if (!_upgradeMenuData || manager == nullptr || _wallet == nullptr) {
        Engine::Debug::LogError("UpgradeMenu opened without its record or services");
        return;
    }
    Core::Levels::GameLevelsManager& levels = manager->GameLevelsManager();

    // The portrait follows the selected hero.
    if (Core::Heroes::CharacterTabRenderer* preview = _characterTabRenderer.Get()) {
        if (auto* heroes = container.TryResolve<Core::Heroes::SwitchCharacterService>()) {
            preview->Init(*heroes);
            // The texture is published only when the preview has one and there is an image to show
            // it.
            if (Engine::RawImage* image = _heroPreview.Get(); image != nullptr && preview->RenderTexture()) {
                image->SetTexture(Engine::TextureHandles::Publish(preview->RenderTexture()));
            }
        }
    }

    _textFade = std::make_unique<TextFade>(_playText.Get(), _textFadeAnimationConfig);

    if (Menu::UpgradesHUD* hud = _upgradesHUD.Get()) {
        if (Stats::StatsImprover* improver = hud->StatsImprover()) {
            const Core::Visual::VisualSettingService* visual =
                container.TryResolve<Core::Visual::VisualSettingService>();
            auto* meta = container.TryResolve<Core::Entities::Player::PlayerMetaService>();
            if (meta != nullptr) {
                improver->Construct(visual != nullptr ? visual->VisualSetting.Value() : nullptr, *meta,
                                    levels);
            }
        }
        // A wallet supplied in the record takes precedence for the upgrades HUD; the wallet view,
        // the tickets and the prize use the one from the container.
        Core::Meta::Wallet* playerWallet =
            _upgradeMenuData->PlayerWallet != nullptr ? _upgradeMenuData->PlayerWallet : _wallet;
        hud->Init(*playerWallet, levels);
    }
    if (Menu::WalletView* wallet = _walletView.Get()) {
        wallet->Init(*_wallet);
    }
    if (Menu::TicketView* tickets = _ticketView.Get()) {
        tickets->Init(*_wallet);
        tickets->GetGameObject()->SetActive(false);
    }
    if (Menu::RewardTicketAnimation* ticketPopup = _rewardTicketAnimation.Get()) {
        ticketPopup->Init();
    }

    // The prize leaves the leaderboard record at once: it is paid by this menu or not at all.
    _prizeAmount = 0;
    // The running total must restart with the prize, or AddMoney would treat part of a new prize
    // as already paid.
    _prevMoneyAccrual = 0;
    _countingUp = false;
    if (Menu::MoneyRewardAnimation* popup = _moneyRewardAnimation.Get()) {
        auto* leaderBoard = container.TryResolve<LeaderBoard::LeaderBoardSaveLoadService>();
        const int prize = leaderBoard != nullptr ? leaderBoard->Data.Money : 0;
        // No service, or an amount of zero or less, means no prize, so the popup is hidden.
        if (prize <= 0) {
            popup->GetGameObject()->SetActive(false);
        } else {
            _prizeAmount = prize;
            popup->Init(prize);
            // The popup plays first; the money starts moving only when its completion callback
            // fires.
            popup->PlayAnimation([this] { OnCompleteMoneyRewardAnimation(); });
            leaderBoard->Data.Money = 0;
        }
    }

    if (Progress::ProgressBar* road = _progressBar.Get()) {
        if (const auto* progress = container.TryResolve<Core::Levels::GameProgressService>()) {
            road->Init(*progress);
        }
    }

    // The first level is the equipping tutorial's: the menu shows only the call to touch the
    // stick, and not even that while the tutorial's own drag hint is due.
    auto* tutorial = container.TryResolve<Core::Tutorial::TutorialService>();
    _tutorialService = tutorial;
    // The tutorial service decides when there is one; without it, level index 0 stands in for the
    // equipping stage.
    if (tutorial != nullptr ? tutorial->EquipmentState() : levels.CurrentLevelIndex() == 0) {
        SetItemsForTutorial(false);
        if (tutorial == nullptr || !tutorial->NeedShowEquipmentTutorial()) {
            if (Engine::Text* play = _playText.Get()) {
                play->GetGameObject()->SetActive(true);
            }
        }
    }
    // Runs after the equipping branch because StartTutorial switches the menu items back on.
    if (tutorial != nullptr && tutorial->UpgradeState() && tutorial->NeedShowUpgradesTutorial()) {
        StartTutorial();
    }

    // Drops a subscription left from an earlier init, so one touch cannot start the game twice.
    _pointerDown.Reset();
    if (_upgradeMenuData->PlayerInput != nullptr) {
        _pointerDown =
            _upgradeMenuData->PlayerInput->OnPointerDown().Subscribe([this] { OnStartGameButtonClicked(); });
    }
    EnableRaycast();
    _textFade->Start();
    if (Tabs::TabButtonsInitialisations* tabs = _tabButtonsInitialisation.Get()) {
        tabs->Init(UIManager);
    }
}

// The subscription goes first, so further touches while the panel is being hidden do not start the
// game again. The start callback then runs before the hide request.
void UpgradeMenuPanel::OnStartGameButtonClicked() {
    _pointerDown.Reset();
    if (_upgradeMenuData && _upgradeMenuData->StartGamePressed) {
        _upgradeMenuData->StartGamePressed();
    }
    if (UIManager != nullptr) {
        UIManager->HidePanel(GameScenes::UpgradeMenu);
    }
}

void UpgradeMenuPanel::StartTutorial() {
    Tutorial::UpgradeStats::TutorialUI* overlay = _tutorialUI.Get();
    Menu::UpgradesHUD* hud = _upgradesHUD.Get();
    if (overlay == nullptr || hud == nullptr || _tutorialService == nullptr) {
        return;
    }
    overlay->Init(*_tutorialService, hud->StatButtons());
    overlay->StartTutorial();
    // This turns on all the items including the play text, so the text has to be hidden after it,
    // not before. OnCompleteTutorial brings the text back.
    SetItemsForTutorial(true);
    _tutorialCompleted = overlay->OnComplete.Subscribe([this] { OnCompleteTutorial(); });
    if (Engine::Text* play = _playText.Get()) {
        play->GetGameObject()->SetActive(false);
    }
}

void UpgradeMenuPanel::OnCompleteTutorial() {
    _tutorialCompleted.Reset();
    if (Engine::Text* play = _playText.Get()) {
        play->GetGameObject()->SetActive(true);
    }
}

// Shows or hides the play text, level road, wallet and stats together. The ticket view and the
// prize popup keep their own state.
void UpgradeMenuPanel::SetItemsForTutorial(bool state) {
    if (Engine::Text* play = _playText.Get()) {
        play->GetGameObject()->SetActive(state);
    }
    if (Progress::ProgressBar* road = _progressBar.Get()) {
        road->GetGameObject()->SetActive(state);
    }
    if (Menu::WalletView* wallet = _walletView.Get()) {
        wallet->GetGameObject()->SetActive(state);
    }
    if (Menu::UpgradesHUD* hud = _upgradesHUD.Get()) {
        hud->SetStatsView(state);
    }
}

void UpgradeMenuPanel::OnCompleteMoneyRewardAnimation() {
    if (_wallet != nullptr) {
        Engine::Debug::Log(std::to_string(_wallet->Money().Value()));
    }
    _countingUp = true;
    _countElapsed = 0.0f;
}

// Spreads the prize over about one second, passing AddMoney the elapsed share before adding the
// frame's time. With a prize of 10 and frames of 0.25 s the totals reached are 0, 2, 5 and 7, and
// FinishPrize then brings the total to 10.
void UpgradeMenuPanel::Update() {
    if (!_countingUp) {
        return;
    }
    constexpr float duration = 1.0f;
    if (_countElapsed < duration) {
        AddMoney(_countElapsed / duration);
        _countElapsed += Engine::Time::DeltaTime();
        return;
    }
    FinishPrize();
}

// Stops the count and pays the rest in one step, since a share of 1 stands for the whole prize. It
// serves both the normal end of the count and an early exit through DeInit.
void UpgradeMenuPanel::FinishPrize() {
    _countingUp = false;
    AddMoney(1.0f);
    if (_wallet != nullptr) {
        Engine::Debug::Log(std::to_string(_wallet->Money().Value()));
    }
}

// Takes the share of the whole prize due so far, not an increment, and pays the difference from
// what was already paid. Truncation to whole coins therefore never adds up: at 0.5 of a prize of 5
// the total is 2, and the final step pays the other 3.
void UpgradeMenuPanel::AddMoney(float t) {
    if (_wallet == nullptr) {
        return;
    }
    const int accrual = static_cast<int>(t * static_cast<float>(_prizeAmount));
    // Only forward: once the rest has been paid (the menu going early), a late step pays nothing.
    if (accrual <= _prevMoneyAccrual) {
        return;
    }
    _wallet->AddMoney(accrual - _prevMoneyAccrual);
    _prevMoneyAccrual = accrual;
}

// OnInit has already cleared the prize from the leaderboard record, so an unfinished count must be
// settled here or the remainder would be lost.
void UpgradeMenuPanel::DeInit() {
    _pointerDown.Reset();
    if (PrizeLeftToCredit() > 0) {
        FinishPrize();
    }
    if (_textFade) {
        _textFade->Dispose();
    }
}

void UpgradeMenuPanel::OnDestroy() {
    DeInit();
}

} // namespace UI::Panels
