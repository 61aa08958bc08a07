#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/AdsButton.h"
#include "game/ui/extra/ExtraScreenDataConfig.h"

#include <memory>
#include <string>

namespace Orvelle::Core::Ads {
class AdsReward;
}

namespace UI::Extra {

/// The answer buttons of an offer: the rewarded-ad button with its text, and the decline button,
/// which appears ShowNoThanksTime seconds (game time) after Init, fading to NoThanksAlfa.
class ExtraScreenAdsButton final : public Engine::Component {
public:
    void Init(std::shared_ptr<Orvelle::Core::Ads::AdsReward> adsReward, const std::string& buttonText,
              const ExtraScreenDataConfig& config);
    /// The decline button takes input and fades in.
    void ShowSkipButton();

    [[nodiscard]] Orvelle::Core::Ui::AdsButton* AdsButton() const { return _adsButton.Get(); }
    [[nodiscard]] Engine::CanvasGroup* NoThanksButton() const { return _noThanksButton.Get(); }

    // Authoring.
    void SetViews(Orvelle::Core::Ui::AdsButton* adsButton, Engine::Text* buttonText,
                  Engine::CanvasGroup* noThanksButton);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Orvelle::Core::Ui::AdsButton> _adsButton;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::CanvasGroup> _noThanksButton;
    ExtraScreenDataConfig _extraScreenDataConfig;
    Engine::Tween _fadeTween;
};

} // namespace UI::Extra
