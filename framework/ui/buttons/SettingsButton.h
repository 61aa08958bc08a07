#pragma once

#include "engine/ui/Sprite.h"
#include "framework/ui/SettingsType.h"
#include "framework/ui/buttons/ButtonControllerBase.h"

#include <string>

namespace Orvelle::Core::Ui {

/// Toggles one stored on/off setting: the key-value entry "Setting_<n>" (n the setting's number, the
/// value "true" / "false"), the button's look, and CoreUiEvents::OnSettingsChanged follow each change.
class SettingsButton : public ButtonControllerBase {
public:
    using ButtonControllerBase::Init;

    /// Takes the setting, writes `defaultState` as the setting's state, and makes a click flip it.
    void Init(SettingsType settingsType, bool defaultState);
    /// Writes the setting's state.
    void SetState(bool state);
    /// Shows the on or off sprite on the button's image; with a sprite missing, warns and keeps the look.
    virtual void SetGraphicState(bool isOn);

    /// "Setting_<setting number>".
    [[nodiscard]] std::string Key() const;
    /// The stored state: false (with a warning) when nothing is stored yet.
    [[nodiscard]] bool SettingState() const;
    /// Stores the state, shows it, then announces it.
    void SetSettingState(bool value);

    /// The setting of Init; -1 before it.
    [[nodiscard]] SettingsType Setting() const { return m_settingsType; }
    /// The looks for on and off (set by the scene that builds the button).
    void SetStateSprites(Engine::Sprite onStateSprite, Engine::Sprite offStateSprite);

private:
    Engine::Sprite m_onStateSprite;
    Engine::Sprite m_offStateSprite;
    SettingsType m_settingsType = static_cast<SettingsType>(-1);
};

} // namespace Orvelle::Core::Ui
