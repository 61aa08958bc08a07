/*
 * Keeps a stored boolean, the button's sprite and the settings event in step by sending each
 * change through SetSettingState. Init sets m_settingsType before its first write, because Key
 * builds the storage key from it. A click reads the stored value back, negates it and takes the
 * same path, so the button holds no copy of the state.
 */
#include "framework/ui/buttons/SettingsButton.h"

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"

namespace Orvelle::Core::Ui {

namespace {
std::string SpriteText(const Engine::Sprite& sprite) {
    return sprite.IsSet() ? sprite.name : "null";
}
} // namespace

void SettingsButton::Init(SettingsType settingsType, bool defaultState) {
    m_settingsType = settingsType;
    SetSettingState(defaultState);
    ButtonControllerBase::Init([this] { SetSettingState(!SettingState()); });
}

void SettingsButton::SetState(bool state) {
    SetSettingState(state);
}

void SettingsButton::SetGraphicState(bool isOn) {
    // A missing sprite stops only the look; SetSettingState has saved the value by then and still
    // announces it.
    if (!m_onStateSprite.IsSet() || !m_offStateSprite.IsSet()) {
        Engine::Debug::LogWarning("No available one of state sprites OnStateSprite " +
                                  SpriteText(m_onStateSprite) + ", OffStateSprite " +
                                  SpriteText(m_offStateSprite));
        return;
    }
    auto* image = dynamic_cast<Engine::Image*>(TargetGraphic());
    if (image == nullptr) {
        image = GetComponent<Engine::Image>();
    }
    if (image != nullptr) {
        image->SetSprite(isOn ? m_onStateSprite : m_offStateSprite);
    }
}

std::string SettingsButton::Key() const {
    return "Setting_" + std::to_string(static_cast<int>(m_settingsType));
}

bool SettingsButton::SettingState() const {
    return Data::Get<bool>(Key());
}

void SettingsButton::SetSettingState(bool value) {
    // Saved first, so a listener that reads SettingState during the announcement gets the new
    // value.
    Data::Save<bool>(value, Key());
    SetGraphicState(value);
    CoreUiEvents::ChangeSettingsState(m_settingsType, value);
}

void SettingsButton::SetStateSprites(Engine::Sprite onStateSprite, Engine::Sprite offStateSprite) {
    m_onStateSprite = std::move(onStateSprite);
    m_offStateSprite = std::move(offStateSprite);
}

} // namespace Orvelle::Core::Ui
