#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiPanelBase.h"
#include "game/shell/heroes/CharacterTabRenderer.h"
#include "game/ui/menu/MoneyRewardAnimation.h"
#include "game/ui/menu/RewardTicketAnimation.h"
#include "game/ui/menu/TicketView.h"
#include "game/ui/menu/UpgradesHUD.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/TextFade.h"
#include "game/ui/panels/UpgradeMenuLook.h"
#include "game/ui/progress/ProgressBar.h"
#include "game/ui/tabs/ScreenTab.h"
#include "game/ui/tabs/TabButtonsInitialisations.h"
#include "game/ui/tutorial/upgradestats/TutorialUI.h"

#include <functional>
#include <memory>
#include <optional>

namespace Core::Meta {
class Wallet;
}

namespace UI::Panels {

/// "UpgradeMenu", the main menu over the equipping stage before it starts: the level number, the
/// money, the selected hero's portrait, the stat upgrade buttons, the road of levels to the next boss, the
/// footer tabs and a pulsing call to touch the stick. The first touch of the stick starts the stage (once)
/// and hides the menu. A leaderboard prize left in memory is shown as a popup and counted up into the wallet
/// over a second; whatever the count has not credited when the menu goes is credited then, so a prize is paid
/// whole and once.
///
/// On the first level (the equipping tutorial's) the stat buttons, the road and the money stay
/// hidden, and the call to play too while the tutorial is due. On the second level, while the
/// stat-upgrade tutorial is due, its overlay walks through the stat buttons and the call to play
/// waits for its end.
class UpgradeMenuPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// Builds the heroes tab's screen under `slot` (the heroes tab's own builder); without one the
    /// heroes button of the footer stays locked.
    using ScreenTabBuilder = std::function<Tabs::ScreenTab*(Engine::Transform* slot)>;

    void DeInit() override;

    /// The first pointer-down on the stick.
    void OnStartGameButtonClicked();
    /// Shows or hides, together, the play text, the road, the money and the stat buttons.
    void SetItemsForTutorial(bool state);
    /// Starts the stat-upgrade tutorial over the stat buttons; the call to play hides until it ends.
    void StartTutorial();
    void OnCompleteTutorial();

    static void BuildScene(const UpgradeMenuLook& look, const ScreenTabBuilder& heroesTab = {});

    [[nodiscard]] Menu::UpgradesHUD* UpgradesHUD() const { return _upgradesHUD.Get(); }
    [[nodiscard]] Menu::WalletView* WalletView() const { return _walletView.Get(); }
    [[nodiscard]] Menu::MoneyRewardAnimation* MoneyRewardAnimation() const {
        return _moneyRewardAnimation.Get();
    }
    [[nodiscard]] Menu::RewardTicketAnimation* RewardTicketAnimation() const {
        return _rewardTicketAnimation.Get();
    }
    [[nodiscard]] Progress::ProgressBar* ProgressBar() const { return _progressBar.Get(); }
    [[nodiscard]] Tabs::TabButtonsInitialisations* Tabs() const { return _tabButtonsInitialisation.Get(); }
    [[nodiscard]] Engine::Text* PlayText() const { return _playText.Get(); }
    [[nodiscard]] Engine::Button* LeaderboardButton() const { return _leaderboardButton.Get(); }
    /// The selected hero's portrait and the preview drawing it.
    [[nodiscard]] Engine::RawImage* HeroPreview() const { return _heroPreview.Get(); }
    [[nodiscard]] Core::Heroes::CharacterTabRenderer* CharacterTabRenderer() const {
        return _characterTabRenderer.Get();
    }
    [[nodiscard]] Tutorial::UpgradeStats::TutorialUI* TutorialUI() const { return _tutorialUI.Get(); }
    /// The prize the count-up still has to credit.
    [[nodiscard]] int PrizeLeftToCredit() const { return _prizeAmount - _prevMoneyAccrual; }

protected:
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCompleteMoneyRewardAnimation();
    /// Credits `t` (0 to 1) of the prize, less what has been credited.
    void AddMoney(float t);
    void FinishPrize();

    Engine::Ref<Menu::UpgradesHUD> _upgradesHUD;
    Engine::Ref<Core::Heroes::CharacterTabRenderer> _characterTabRenderer;
    Engine::Ref<Engine::RawImage> _heroPreview;
    Engine::Ref<Engine::Text> _playText;
    TextFadeAnimationConfig _textFadeAnimationConfig;
    Engine::Ref<Tabs::TabButtonsInitialisations> _tabButtonsInitialisation;
    Engine::Ref<Menu::WalletView> _walletView;
    Engine::Ref<Menu::TicketView> _ticketView;
    Engine::Ref<Menu::MoneyRewardAnimation> _moneyRewardAnimation;
    Engine::Ref<Menu::RewardTicketAnimation> _rewardTicketAnimation;
    Engine::Ref<Progress::ProgressBar> _progressBar;
    Engine::Ref<Engine::Button> _leaderboardButton;
    Engine::Ref<Engine::Button> _heroesButton;
    Engine::Ref<Tutorial::UpgradeStats::TutorialUI> _tutorialUI;
    Core::Tutorial::TutorialService* _tutorialService = nullptr;
    Engine::Subscription _tutorialCompleted;

    std::shared_ptr<UpgradeMenuData> _upgradeMenuData;
    Core::Meta::Wallet* _wallet = nullptr;
    std::unique_ptr<TextFade> _textFade;
    Engine::Subscription _pointerDown;
    Engine::Subscription _leaderboardClicked;
    Engine::Subscription _heroesClicked;

    int _prizeAmount = 0;
    int _prevMoneyAccrual = 0;
    bool _countingUp = false;
    float _countElapsed = 0.0f;
};

} // namespace UI::Panels
