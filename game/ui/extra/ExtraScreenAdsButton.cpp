/*
 * Runs the two answer buttons of an offer. Init passes the reward to the ad button, sets its text
 * and starts the wait that ends in ShowSkipButton, which enables and fades in the decline button.
 * One tween field holds first the wait and then the fade, so killing it stops whichever is
 * pending.
 */
#include "game/ui/extra/ExtraScreenAdsButton.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/ads/AdsReward.h"

namespace UI::Extra {

void ExtraScreenAdsButton::SetViews(Orvelle::Core::Ui::AdsButton* adsButton, Engine::Text* buttonText,
                                    Engine::CanvasGroup* noThanksButton) {
    _adsButton = Engine::Ref<Orvelle::Core::Ui::AdsButton>(adsButton);
    _buttonText = Engine::Ref<Engine::Text>(buttonText);
    _noThanksButton = Engine::Ref<Engine::CanvasGroup>(noThanksButton);
}

void ExtraScreenAdsButton::Init(std::shared_ptr<Orvelle::Core::Ads::AdsReward> adsReward,
                                const std::string& buttonText, const ExtraScreenDataConfig& config) {
    // Copied because ShowSkipButton reads the fade settings after the wait, when the caller's
    // config may be gone.
    _extraScreenDataConfig = config;
    if (Orvelle::Core::Ui::AdsButton* button = _adsButton.Get()) {
        button->Init(std::move(adsReward));
    }
    if (Engine::Text* text = _buttonText.Get()) {
        text->SetText(buttonText);
    }
    _fadeTween.Kill();
    // The wait is a delayed call bound to this component, so it ends with it.
    _fadeTween = Engine::Tweens::DelayedCall(config.ShowNoThanksTime, [this] {
                     ShowSkipButton();
                 }).SetTarget(GetGameObject());
}

void ExtraScreenAdsButton::ShowSkipButton() {
    Engine::CanvasGroup* group = _noThanksButton.Get();
    if (group == nullptr) {
        return;
    }
    // Input is on before the fade starts: with the default config the button can be pressed from 3
    // s, while it reaches its 0.6 opacity at 3.35 s.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    // When this is called ahead of time, the kill cancels the wait, which would otherwise start
    // the fade again.
    _fadeTween.Kill();
    _fadeTween = Engine::Tweens::Fade(group, _extraScreenDataConfig.NoThanksAlfa,
                                      _extraScreenDataConfig.NoThanksFadeTime);
}

void ExtraScreenAdsButton::OnDestroy() {
    _fadeTween.Kill();
}

} // namespace UI::Extra
