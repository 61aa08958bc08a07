#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/UiPanelBase.h"
#include "game/ui/extra/ExtraScreenAdsButton.h"
#include "game/ui/extra/ExtraScreenDataConfig.h"
#include "game/ui/extra/ExtraScreenTimeLoader.h"
#include "game/ui/panels/PanelScene.h"

#include <functional>
#include <memory>
#include <string>

namespace UI::Extra {

/// What the two offers share: a countdown, an ad button and a decline button, and one answer.
/// The first answer (the ad's reward, the decline button or the end of the countdown) switches the
/// panel's input off and stops the countdown; any later one is ignored, so the offer's owner hears
/// exactly one of Skip or Reward, once.
class ExtraScreenPanel : public Orvelle::Core::Ui::UiPanelBase {
public:
    /// Declined, or the countdown is over.
    void Skip();

    [[nodiscard]] ExtraScreenAdsButton* AdsButton() const { return _extraScreenAdsButton.Get(); }
    [[nodiscard]] ExtraScreenTimeLoader* TimeLoader() const { return _extraScreenTimeLoader.Get(); }
    [[nodiscard]] Engine::Button* NoThanksButton() const { return _noThanks.Get(); }
    [[nodiscard]] bool IsAnswered() const { return _answered; }

protected:
    /// Sets up the buttons with `reward` (which must call Answer(true) when the ad pays) and starts
    /// the countdown.
    void Open(std::shared_ptr<Orvelle::Core::Ads::AdsReward> reward, const std::string& buttonText);
    /// The answer; false when the panel has answered already.
    bool Answer();
    /// Hides the panel's own scene.
    void HideSelf();
    void DeInit() override;

    /// The offer's scene: a dimmed screen, `title`, the ring with the ad button and the decline
    /// button. Returns the panel built on it.
    template <class T>
    static T* Build(const char* name, const std::string& title, const ExtraScreenDataConfig& config) {
        auto* panel = Panels::PanelScene::Create<T>(name, 40);
        panel->_extraScreenDataConfig = config;
        Layout(*panel, title);
        return panel;
    }

    virtual void OnSkip() = 0;

    ExtraScreenDataConfig _extraScreenDataConfig;

private:
    static void Layout(ExtraScreenPanel& panel, const std::string& title);

    Engine::Ref<ExtraScreenAdsButton> _extraScreenAdsButton;
    Engine::Ref<ExtraScreenTimeLoader> _extraScreenTimeLoader;
    Engine::Ref<Engine::Button> _noThanks;
    Engine::Subscription _complete;
    Engine::Subscription _noThanksClicked;
    bool _answered = false;
};

} // namespace UI::Extra
