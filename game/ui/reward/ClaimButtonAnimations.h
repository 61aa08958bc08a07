#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Reward {

/// The fades of a reward panel's button groups: the hero gift's claim and skip, the money reward's
/// claim and skip. A group takes input from the moment it starts fading in and loses it the moment
/// it starts fading out. Every operation ignores a group the panel does not have.
class ClaimButtonAnimations final : public Engine::Component {
public:
    /// Alpha to 1 over the show time (0.35 s).
    void SetActive(Engine::CanvasGroup* group);
    /// Alpha to 0 over the hide time (0.25 s).
    void SetInActive(Engine::CanvasGroup* group);
    void SetInActiveInstant(Engine::CanvasGroup* group);

    /// Every group hidden at once.
    void Init();
    void ShowMoneyClaimAndSkipButtons();
    void HideMoneyClaimButtons();
    void ShowGiftClaimAndSkipButtons();
    void HideGiftClaimButtons();

    [[nodiscard]] Engine::CanvasGroup* HeroClaimButton() const { return _heroClaimButton.Get(); }
    [[nodiscard]] Engine::CanvasGroup* SkipButton() const { return _skipButton.Get(); }
    [[nodiscard]] Engine::CanvasGroup* MoneyClaimButton() const { return _moneyClaimButton.Get(); }
    [[nodiscard]] Engine::CanvasGroup* MoneySkipButton() const { return _moneySkipButton.Get(); }

    // Authoring.
    void SetGroups(Engine::CanvasGroup* heroClaim, Engine::CanvasGroup* heroSkip,
                   Engine::CanvasGroup* moneyClaim, Engine::CanvasGroup* moneySkip) {
        _heroClaimButton = heroClaim;
        _skipButton = heroSkip;
        _moneyClaimButton = moneyClaim;
        _moneySkipButton = moneySkip;
    }

private:
    Engine::Ref<Engine::CanvasGroup> _heroClaimButton;
    Engine::Ref<Engine::CanvasGroup> _skipButton;
    Engine::Ref<Engine::CanvasGroup> _moneyClaimButton;
    Engine::Ref<Engine::CanvasGroup> _moneySkipButton;
    float _showTime = 0.35f;
    float _hideTime = 0.25f;
};

} // namespace UI::Reward
