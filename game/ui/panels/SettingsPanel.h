#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/SettingsType.h"
#include "framework/ui/UiPanelBase.h"
#include "framework/ui/buttons/SettingsButton.h"

#include <string>

namespace Core::Pause {
class IPauseService;
}
namespace Core::Settings {
class SettingsService;
}

namespace UI::Panels {

/// "Settings": the music, sound and haptics switches, consent withdrawal where the SDK says consent
/// rules apply, the privacy-policy page and the support page. The game is paused from Init until
/// the panel's scene goes away (not when the close starts). The switches store their state and
/// announce it; the settings service saves it into the player record and the sound manager mutes.
class SettingsPanel final : public Orvelle::Core::Ui::UiPanelBase {
public:
    static void BuildScene();

    void Close();
    void WithDrawButtonClick();
    void PrivacyPolicyButtonClick();
    void SupportButtonClick();
    /// Every switch: a light haptic and the tap sound.
    void OnSettingChanged(Orvelle::Core::Ui::SettingsType setting, bool state);

    [[nodiscard]] Orvelle::Core::Ui::SettingsButton* MusicButton() const { return _musicButton.Get(); }
    [[nodiscard]] Orvelle::Core::Ui::SettingsButton* SoundButton() const { return _soundButton.Get(); }
    [[nodiscard]] Orvelle::Core::Ui::SettingsButton* HapticButton() const { return _hapticButton.Get(); }
    [[nodiscard]] Engine::Button* WithdrawButton() const { return _withdrawButton.Get(); }
    [[nodiscard]] Engine::Button* SupportButton() const { return _supportButton.Get(); }

protected:
    void Construct(Engine::DiContainer& container) override;
    void OnInit(std::shared_ptr<Orvelle::Core::Ui::UIData> data) override;
    void OnDestroy() override;

private:
    static void TapFeedback();

    Engine::Ref<Orvelle::Core::Ui::SettingsButton> _musicButton;
    Engine::Ref<Orvelle::Core::Ui::SettingsButton> _soundButton;
    Engine::Ref<Orvelle::Core::Ui::SettingsButton> _hapticButton;
    Engine::Ref<Engine::Button> _withdrawButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::Button> _supportButton;
    Engine::Ref<Engine::Button> _closeButton;
    Core::Pause::IPauseService* _pauseService = nullptr;
    Core::Settings::SettingsService* _settingsService = nullptr;
    std::string _privacyPolicyUrl;
    bool _paused = false;
    Engine::SubscriptionBag _clicks;
    Engine::Subscription _settingsChanged;
};

} // namespace UI::Panels
