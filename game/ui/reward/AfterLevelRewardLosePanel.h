#pragma once

#include "game/ui/reward/RewardPanelBase.h"

#include <memory>

namespace Engine {
class Assets;
}

namespace UI::Reward {

/// "AfterLevelRewardLose": after a lost boss, rival or arena fight. The same reward screen as the
/// win panel; after the coins have landed the menu interstitial runs, and its continuation
/// (exactly once, whether an ad showed or not) reloads the level; the panel hides when the
/// reload's curtain has closed.
class AfterLevelRewardLosePanel final : public RewardPanelBase {
public:
    /// The ad was watched to the end: the multiplied reward counts up, then the coins fly.
    void OnAdsReward();
    /// Reloads the level behind the curtain, hiding this panel once it has closed.
    void ReloadThisLevel();

    [[nodiscard]] bool IsReloadRequested() const { return _reloadRequested; }

    static void BuildScene(const Engine::Assets* assets);

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnSkip() override;

private:
    void OnCompleteRewardAnimations();
    void LaunchInterstitial();

    bool _reloadRequested = false;
};

} // namespace UI::Reward
