#pragma once

#include "engine/core/Ref.h"
#include "game/ui/reward/AfterLevelRewardStateMachine.h"
#include "game/ui/reward/Gift.h"
#include "game/ui/reward/GiftRewardAnimation.h"
#include "game/ui/reward/RewardPanelBase.h"

#include <memory>

namespace Engine {
class Assets;
}

namespace UI::Reward {

/// "AfterLevelReward": after a won fight (and after a bonus fight, won or lost). It shows the base
/// reward with the sweeping gauge; a watched "ad_rewarded_multiplyReward" pays the reward times
/// the gauge's multiplier (counted up first), skip pays the base; coins fly into the wallet, then
/// "LeaderBoard" opens over it. When "LeaderBoard" has unloaded (and nothing else moves it on), the
/// menu interstitial runs and its continuation hides this panel.
///
/// The hero gift is set up but stays out of view.
class AfterLevelRewardPanel final : public RewardPanelBase {
public:
    /// The ad was watched to the end: the multiplied reward counts up, then the coins fly.
    void OnAdsReward();
    /// The coins have landed: on to the league table.
    void OnCoinAnimationCompleted();

    [[nodiscard]] AfterLevelRewardStateMachine* StateMachine() const { return _stateMachine.get(); }
    [[nodiscard]] Gift* GetGift() const { return _gift.Get(); }
    [[nodiscard]] GiftRewardAnimation* GiftAnimation() const { return _giftRewardAnimation.Get(); }
    [[nodiscard]] Panels::GameUIManager* GameUIManager() const { return _gameUIManager; }

    static void BuildScene(const Engine::Assets* assets);

    // Authoring.
    void SetGiftViews(Gift* gift, GiftRewardAnimation* animation, Engine::CanvasGroup* heroClaim) {
        _gift = gift;
        _giftRewardAnimation = animation;
        _heroClaim = heroClaim;
    }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnSkip() override;
    void DeInit() override;

private:
    void OnCompleteRewardAnimations();

    Engine::Ref<Gift> _gift;
    Engine::Ref<GiftRewardAnimation> _giftRewardAnimation;
    Engine::Ref<Engine::CanvasGroup> _heroClaim;
    std::unique_ptr<AfterLevelRewardStateMachine> _stateMachine;
};

} // namespace UI::Reward
