/*
 * Runs the defeat reward screen as a chain of callbacks: a watched ad or a skip leads to the coin
 * flight, then to the menu interstitial, then to the level reload. Where the reward view or the
 * coin animation is absent, its follow-up is called directly, so the chain still reaches the
 * reload. The callbacks hold Refs, so a step that arrives after the panel is gone ends the chain
 * quietly.
 */
#include "game/ui/reward/AfterLevelRewardLosePanel.h"

#include "game/shell/ads/NimbraAdsManager.h"
#include "game/shell/ads/RewardedPlacements.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/reward/RewardPanelLayout.h"

namespace UI::Reward {

void AfterLevelRewardLosePanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    // Cleared on each init, before the record is checked, so that a panel shown again can request
    // its reload again.
    _reloadRequested = false;
    if (!TakeRecord(data)) {
        return;
    }
    Engine::Ref<AfterLevelRewardLosePanel> self(this);
    if (Core::Ads::PreAdsButton* claim = _claimButton.Get()) {
        claim->Init(std::make_shared<Core::Ads::AfterLevelAdsReward>([self] {
            if (AfterLevelRewardLosePanel* panel = self.Get()) {
                panel->OnAdsReward();
            }
        }));
    }
    ClaimButtonAnimations* buttons = _claimButtonAnimations.Get();
    if (buttons != nullptr) {
        // The buttons are hidden before the money screen starts, because the callback below fades
        // them in once that screen has been shown.
        buttons->Init();
    }
    if (MoneyStateAnimations* money = _moneyStateAnimations.Get()) {
        money->Init();
        Engine::Ref<ClaimButtonAnimations> buttonsRef(buttons);
        money->ShowMoneyRewardScreen([buttonsRef] {
            if (ClaimButtonAnimations* shown = buttonsRef.Get()) {
                shown->ShowMoneyClaimAndSkipButtons();
            }
        });
    }
    if (ImpactScaleData::ImpactScaleAfterLevelReward* gauge = _impactScale.Get()) {
        gauge->Launch();
    }
}

void AfterLevelRewardLosePanel::OnAdsReward() {
    // Nothing is paid or animated unless the base class accepts the answer, so a refused ad reward
    // leaves the running chain alone.
    if (!Accept()) {
        return;
    }
    Decide(MultipliedReward(_bonusValue, _afterLevelRewardData->MoneyCount));
    Engine::Ref<AfterLevelRewardLosePanel> self(this);
    auto counted = [self] {
        if (AfterLevelRewardLosePanel* panel = self.Get()) {
            panel->OnCompleteRewardAnimations();
        }
    };
    if (RewardView* view = _rewardView.Get()) {
        view->IncrementMoney(_moneyRewardCount, counted);
    } else {
        counted();
    }
    // The ad handling comes off the claim button once the reward is taken, so the button no longer
    // offers the ad while the coins fly.
    if (Core::Ads::PreAdsButton* claim = _claimButton.Get()) {
        claim->RemoveAdsLogic();
    }
}

// Skip joins the chain at the coin flight, as there is no multiplied amount to count up first.
void AfterLevelRewardLosePanel::OnSkip() {
    OnCompleteRewardAnimations();
}

void AfterLevelRewardLosePanel::OnCompleteRewardAnimations() {
    Engine::Ref<AfterLevelRewardLosePanel> self(this);
    auto landed = [self] {
        if (AfterLevelRewardLosePanel* panel = self.Get()) {
            panel->LaunchInterstitial();
        }
    };
    if (CoinRewardAnimation* coins = _coinRewardAnimation.Get()) {
        coins->Play(_moneyRewardCount, landed);
    } else {
        landed();
    }
}

void AfterLevelRewardLosePanel::LaunchInterstitial() {
    Engine::Ref<AfterLevelRewardLosePanel> self(this);
    Core::Ads::NimbraAdsManager::LaunchInterstitialMenu([self] {
        if (AfterLevelRewardLosePanel* panel = self.Get()) {
            panel->ReloadThisLevel();
        }
    });
}

void AfterLevelRewardLosePanel::ReloadThisLevel() {
    // The flag lets one reload through per init, however often this is called. Without a manager
    // the flag stays false, so IsReloadRequested does not report a reload that never started.
    if (_reloadRequested || _gameUIManager == nullptr) {
        return;
    }
    _reloadRequested = true;
    Panels::GameUIManager* manager = _gameUIManager;
    Engine::Ref<AfterLevelRewardLosePanel> self(this);
    manager->GameLevelsManager().ReloadThisLevel([self, manager] {
        // The panel is only tested for being alive here; the hide goes through the manager, which
        // was copied to a local so the callback need not read it from the panel.
        if (self.Get() != nullptr) {
            manager->HidePanel(Panels::GameScenes::AfterLevelRewardLose);
        }
    });
}

void AfterLevelRewardLosePanel::BuildScene(const Engine::Assets* assets) {
    auto* panel =
        Panels::PanelScene::Create<AfterLevelRewardLosePanel>(Panels::GameScenes::AfterLevelRewardLose, 30);
    RewardPanelLayout layout =
        RewardPanelLayout::Build(*panel, "Defeat", Engine::Color(0.9f, 0.45f, 0.4f), assets);
    panel->SetViews(layout.PanelViews);
}

} // namespace UI::Reward
