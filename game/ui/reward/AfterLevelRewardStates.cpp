/*
 * Carries the win panel from set-up to closing, each state entering the next through the shared
 * machine. BootstrapState fills the views and passes straight on, MoneyRewardState waits for an ad
 * or a skip, LeaderboardState waits for the table's scene to unload, and ExitState closes the
 * panel after the interstitial. The views are optional and are skipped when absent, but the record
 * and the UI manager are needed for the steps to go on.
 */
#include "game/ui/reward/AfterLevelRewardStates.h"

#include "game/shell/Wallet.h"
#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/reward/AfterLevelRewardPanel.h"
#include "game/ui/reward/AfterLevelRewardStateMachine.h"

#include <memory>

namespace UI::Reward {

BootstrapState::BootstrapState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel)
    : _machine(machine), _panel(panel) {}

void BootstrapState::Enter() {
    AfterLevelRewardPanel* panel = &_panel;
    // Without a record there is no amount to show, so the machine stays in this state and the
    // money screen does not open.
    if (!panel->Record()) {
        return;
    }
    const Panels::AfterLevelRewardData& record = *panel->Record();
    if (Gift* gift = panel->GetGift()) {
        gift->Init(record.GiftProgressStartValue, record.Background, record.Fill);
    }
    if (RewardView* view = panel->GetRewardView()) {
        view->SetCurrentMoney(record.MoneyCount);
    }
    if (Menu::WalletView* view = panel->WalletView(); view != nullptr && record.Wallet != nullptr) {
        view->UpdateView(record.Wallet->Money().Value());
    }
    if (ClaimButtonAnimations* buttons = panel->ButtonAnimations()) {
        buttons->Init();
    }
    if (MoneyStateAnimations* money = panel->MoneyAnimations()) {
        money->Init();
    }
    // This comes last because MoneyRewardState starts the money screen and the button fades;
    // running the Init calls after it would kill those fades and hide the buttons again.
    _machine.Enter<MoneyRewardState>();
}

MoneyRewardState::MoneyRewardState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel)
    : _machine(machine), _panel(panel) {}

void MoneyRewardState::Enter() {
    AfterLevelRewardPanel* panel = &_panel;
    ClaimButtonAnimations* buttons = panel->ButtonAnimations();
    if (buttons != nullptr) {
        buttons->SetInActive(buttons->HeroClaimButton());
        buttons->SetInActive(buttons->SkipButton());
    }
    if (GiftRewardAnimation* gift = panel->GiftAnimation()) {
        gift->PlayHideGiftAnimation();
    }
    if (MoneyStateAnimations* money = panel->MoneyAnimations()) {
        // The Ref may be made from a null pointer or outlive the buttons; in both cases the
        // callback finds null and shows nothing.
        Engine::Ref<ClaimButtonAnimations> buttonsRef(buttons);
        money->ShowMoneyRewardScreen([buttonsRef] {
            if (ClaimButtonAnimations* shown = buttonsRef.Get()) {
                shown->ShowMoneyClaimAndSkipButtons();
            }
        });
    }
    if (Core::Ads::PreAdsButton* claim = panel->ClaimButton()) {
        // The state lives as long as the panel's machine; only a reward in this state counts.
        Engine::Ref<AfterLevelRewardPanel> panelRef(panel);
        claim->Init(std::make_shared<Core::Ads::AfterLevelAdsReward>([this, panelRef] {
            AfterLevelRewardPanel* owner = panelRef.Get();
            // The order of the tests matters: this state belongs to the panel's machine, so its
            // members may be used only once the panel is known to be alive. A reward that arrives
            // after a skip, or after the machine has moved on, is dropped by the other two tests.
            if (owner != nullptr && !owner->IsAnswered() && owner->StateMachine()->IsIn<MoneyRewardState>()) {
                AdsReward();
            }
        }));
    }
}

// Once the machine is in ExitLevelRewardState, a second reward callback fails the IsIn test above,
// and leaving this state has taken the ad handling off the claim button.
void MoneyRewardState::AdsReward() {
    _panel.OnAdsReward();
    _machine.Enter<ExitLevelRewardState>();
}

void MoneyRewardState::Exit() {
    if (Core::Ads::PreAdsButton* claim = _panel.ClaimButton()) {
        claim->RemoveAdsLogic();
    }
}

LeaderboardState::LeaderboardState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel)
    : _machine(machine), _panel(panel) {}

void LeaderboardState::Enter() {
    AfterLevelRewardPanel* panel = &_panel;
    // After a skip the money buttons are still on screen at this point, so they are faded out here
    // together with the money screen.
    if (ClaimButtonAnimations* buttons = panel->ButtonAnimations()) {
        buttons->HideMoneyClaimButtons();
    }
    if (MoneyStateAnimations* money = panel->MoneyAnimations()) {
        money->HideMoneyRewardScreen();
    }
    Panels::GameUIManager* manager = panel->GameUIManager();
    if (manager == nullptr) {
        return;
    }
    auto data = std::make_shared<Panels::LeaderBoardData>(true);
    // Subscribed before the panel is shown, so that its unload cannot be missed. The handler
    // captures this state directly, which is why Exit resets the subscription.
    _unloaded =
        manager->OnSceneUnloaded.Subscribe([this](const std::string& name) { OnSceneUnloaded(name); });
    manager->ShowUiPanel<Panels::LeaderBoardData>(Panels::GameScenes::LeaderBoard, false, data);
}

void LeaderboardState::OnSceneUnloaded(const std::string& name) {
    // The event reports other scenes too, and those must not end the wait for the league table.
    if (name != Panels::GameScenes::LeaderBoard) {
        return;
    }
    // Dropped before the next state is entered, so a later unload of the same scene cannot start
    // the exit again.
    _unloaded.Reset();
    _machine.Enter<ExitState>();
}

ExitState::ExitState(AfterLevelRewardPanel& panel) : _panel(panel) {}

void ExitState::Enter() {
    // An interstitial can last longer than the panel, so the panel is looked up again, and its
    // manager read afresh, when the continuation runs.
    Engine::Ref<AfterLevelRewardPanel> panelRef(&_panel);
    Core::Ads::NimbraAdsManager::LaunchInterstitialMenu([panelRef] {
        AfterLevelRewardPanel* panel = panelRef.Get();
        if (panel != nullptr && panel->GameUIManager() != nullptr) {
            panel->GameUIManager()->HidePanel(Panels::GameScenes::AfterLevelReward);
        }
    });
}

} // namespace UI::Reward
