#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UiPanelBase.h"
#include "game/shell/ads/PreAdsButton.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/reward/ClaimButtonAnimations.h"
#include "game/ui/reward/CoinRewardAnimation.h"
#include "game/ui/reward/MoneyStateAnimations.h"
#include "game/ui/reward/RewardView.h"

#include <memory>
#include <string>

namespace UI::Panels {
class GameUIManager;
}

namespace UI::Reward {

/// What the win and the loss reward panels share: the base reward on a money screen, the reward
/// gauge, the claim button (stops the gauge, then offers "ad_rewarded_multiplyReward") and the skip
/// button, the wallet and the coin shower.
///
/// The first accepted answer (the ad watched to the end, or skip) decides the reward and credits
/// the wallet at once; it switches the panel's input off, and any later answer is ignored, so a
/// panel pays at most once. An ad not watched to the end changes nothing: the gauge stays stopped.
class RewardPanelBase : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// The claim button's pre-click: stops the gauge and keeps its multiplier.
    void CachedImpactScale();
    /// The money skip button: the base reward, no multiplier.
    void SkipButtonClick();

    /// The reward `multiplier` x `moneyCount` makes: truncated toward zero, saturating.
    [[nodiscard]] static int MultipliedReward(float multiplier, int moneyCount);

    [[nodiscard]] const std::shared_ptr<Panels::AfterLevelRewardData>& Record() const {
        return _afterLevelRewardData;
    }
    [[nodiscard]] int MoneyRewardCount() const { return _moneyRewardCount; }
    [[nodiscard]] float BonusValue() const { return _bonusValue; }
    [[nodiscard]] bool IsAnswered() const { return _answered; }

    [[nodiscard]] RewardView* GetRewardView() const { return _rewardView.Get(); }
    [[nodiscard]] ImpactScaleData::ImpactScaleAfterLevelReward* ImpactScale() const {
        return _impactScale.Get();
    }
    [[nodiscard]] Core::Ads::PreAdsButton* ClaimButton() const { return _claimButton.Get(); }
    [[nodiscard]] Engine::Button* SkipButton() const { return _skipButton.Get(); }
    [[nodiscard]] Menu::WalletView* WalletView() const { return _walletView.Get(); }
    [[nodiscard]] CoinRewardAnimation* Coins() const { return _coinRewardAnimation.Get(); }
    [[nodiscard]] ClaimButtonAnimations* ButtonAnimations() const { return _claimButtonAnimations.Get(); }
    [[nodiscard]] MoneyStateAnimations* MoneyAnimations() const { return _moneyStateAnimations.Get(); }

    /// The views the layout built; the panel takes them over.
    struct Views {
        RewardView* Reward = nullptr;
        ImpactScaleData::ImpactScaleAfterLevelReward* Gauge = nullptr;
        Core::Ads::PreAdsButton* Claim = nullptr;
        Engine::Button* Skip = nullptr;
        Menu::WalletView* Wallet = nullptr;
        CoinRewardAnimation* Coins = nullptr;
        ClaimButtonAnimations* Buttons = nullptr;
        MoneyStateAnimations* Money = nullptr;
    };
    void SetViews(const Views& views);

protected:
    /// Takes the record (false and an error logged when it is not an AfterLevelRewardData), the
    /// manager, shows the base reward and the wallet, and wires the claim and skip buttons.
    bool TakeRecord(const std::shared_ptr<Orvelle::Core::Ui::UIData>& data);
    /// The first answer: input off, money buttons fading out, a tap; false when answered already.
    bool Accept();
    /// Decides the reward: stores it and credits the wallet now.
    void Decide(int money);
    /// Hides this panel through its manager.
    void HideSelf();
    /// The skip button's payout, after Accept and Decide.
    virtual void OnSkip() = 0;

    void DeInit() override;

    Panels::GameUIManager* _gameUIManager = nullptr;
    std::shared_ptr<Panels::AfterLevelRewardData> _afterLevelRewardData;
    int _moneyRewardCount = 0;
    float _bonusValue = 1.0f;

    Engine::Ref<RewardView> _rewardView;
    Engine::Ref<ImpactScaleData::ImpactScaleAfterLevelReward> _impactScale;
    Engine::Ref<Core::Ads::PreAdsButton> _claimButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Menu::WalletView> _walletView;
    Engine::Ref<CoinRewardAnimation> _coinRewardAnimation;
    Engine::Ref<ClaimButtonAnimations> _claimButtonAnimations;
    Engine::Ref<MoneyStateAnimations> _moneyStateAnimations;

private:
    Engine::Subscription _skipClicked;
    bool _answered = false;
};

} // namespace UI::Reward
