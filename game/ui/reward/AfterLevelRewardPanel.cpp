/*
 * Connects the win panel's views to its state machine. OnInit builds the machine and enters the
 * first state; an accepted ad reward runs count-up and coin flight, a skip runs the coin flight
 * alone, and both end in LeaderboardState. The states own the order of the screens, while this
 * class owns the reward amount and the animations.
 */
#include "game/ui/reward/AfterLevelRewardPanel.h"

#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/PanelScene.h"
#include "game/ui/reward/AfterLevelRewardStates.h"
#include "game/ui/reward/RewardPanelLayout.h"

namespace UI::Reward {

void AfterLevelRewardPanel::OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) {
    if (!TakeRecord(data)) {
        return;
    }
    // Each init with a valid record replaces the machine, so a reused panel starts with fresh
    // states. Without a record the method has already returned and _stateMachine may be null,
    // which OnCoinAnimationCompleted allows for.
    _stateMachine = std::make_unique<AfterLevelRewardStateMachine>(*this);
    _stateMachine->Enter<BootstrapState>();
    if (ImpactScaleData::ImpactScaleAfterLevelReward* gauge = _impactScale.Get()) {
        gauge->Launch();
    }
}

void AfterLevelRewardPanel::OnAdsReward() {
    if (!Accept()) {
        return;
    }
    Decide(MultipliedReward(_bonusValue, _afterLevelRewardData->MoneyCount));
    Engine::Ref<AfterLevelRewardPanel> self(this);
    auto counted = [self] {
        if (AfterLevelRewardPanel* panel = self.Get()) {
            panel->OnCompleteRewardAnimations();
        }
    };
    if (RewardView* view = _rewardView.Get()) {
        view->IncrementMoney(_moneyRewardCount, counted);
    } else {
        // Without a reward view there is no count-up to wait for, so the coin flight starts
        // straight away.
        counted();
    }
}

void AfterLevelRewardPanel::OnCompleteRewardAnimations() {
    Engine::Ref<AfterLevelRewardPanel> self(this);
    auto landed = [self] {
        if (AfterLevelRewardPanel* panel = self.Get()) {
            panel->OnCoinAnimationCompleted();
        }
    };
    if (CoinRewardAnimation* coins = _coinRewardAnimation.Get()) {
        coins->Play(_moneyRewardCount, landed);
    } else {
        landed();
    }
}

void AfterLevelRewardPanel::OnSkip() {
    OnCompleteRewardAnimations();
}

void AfterLevelRewardPanel::OnCoinAnimationCompleted() {
    // The coins can land in MoneyRewardState (after a skip) or in ExitLevelRewardState (after an
    // ad), and both may go on. The two excluded states keep a repeated landing from opening the
    // league table twice or pulling the panel back from its exit.
    if (_stateMachine && !_stateMachine->IsIn<LeaderboardState>() && !_stateMachine->IsIn<ExitState>()) {
        _stateMachine->Enter<LeaderboardState>();
    }
}

void AfterLevelRewardPanel::DeInit() {
    RewardPanelBase::DeInit();
}

void AfterLevelRewardPanel::BuildScene(const Engine::Assets* assets) {
    auto* panel = Panels::PanelScene::Create<AfterLevelRewardPanel>(Panels::GameScenes::AfterLevelReward, 30);
    RewardPanelLayout layout =
        RewardPanelLayout::Build(*panel, "Victory!", Engine::Color(1.0f, 0.84f, 0.3f), assets);
    panel->SetViews(layout.PanelViews);
    RewardPanelLayout::AddGift(*panel, layout);
}

} // namespace UI::Reward
