/*
 * Keeps the player's settings in memory and exchanges them with the player record. A toggle event
 * reaches OnSettingsChanged, which updates the matching field and then calls Save to have the
 * record written. ReadSave and WriteSave copy the fields from and to the record's Settings part,
 * and must cover the same fields for a setting to survive a restart.
 */
#include "game/shell/settings/SettingsService.h"

#include "engine/core/Application.h"
#include "engine/core/Guarded.h"
#include "engine/services/Haptics.h"
#include "framework/ui/CoreUiEvents.h"
#include "framework/ui/Logger.h"
#include "game/shell/save/PlayerSaveLoadService.h"

#include <optional>

namespace Core::Settings {

namespace {
std::optional<std::string> Stored(const std::string& version) {
    // An unknown version is stored as null, as a fresh record holds it.
    return version.empty() ? std::nullopt : std::optional<std::string>(version);
}
} // namespace

SettingsService::SettingsService(Save::PlayerSaveLoadService& saveLoadService)
    : _saveLoadService(&saveLoadService) {
    // The handler captures `this`, so the subscription is held in a member that Dispose, also
    // called by the destructor, resets.
    _settingsChanged = Orvelle::Core::Ui::CoreUiEvents::OnSettingsChanged.Subscribe(
        [this](Orvelle::Core::Ui::SettingsType setting, bool state) { OnSettingsChanged(setting, state); });
}

void SettingsService::Dispose() {
    _settingsChanged.Reset();
}

void SettingsService::OnSettingsChanged(Orvelle::Core::Ui::SettingsType setting, bool state) {
    using Orvelle::Core::Ui::SettingsType;
    switch (setting) {
    case SettingsType::Sound:
        Sound = state;
        break;
    case SettingsType::Music:
        Music = state;
        break;
    case SettingsType::Vibro:
        Vibration = state;
        Engine::Haptics::SetEnabled(state);
        break;
    default:
        Orvelle::Core::Ui::Logger::Error("parameter : " + std::to_string(static_cast<int>(setting)),
                                         "Settings exception");
        break;
    }
    Save();
}

void SettingsService::Save() {
    // The settings stay as switched when the write fails; the next save writes them.
    Engine::Guarded([this] { _saveLoadService->Save(); }, "writing the player record");
}

void SettingsService::UpdateVersion() {
    // Version has to be copied before it is overwritten. With Version at 1.0 and the application
    // at 1.1, the pair becomes 1.0 and 1.1; a second call makes both 1.1.
    PreviousVersion = Version;
    Version = Engine::Application::Version();
    Save();
}

void SettingsService::DoneUpdateVersionSettings() {
    PreviousVersion.clear();
    Save();
}

void SettingsService::ReadSave(const Save::PlayerSaveData& saveData) {
    const Save::SettingsSaveData& settings = saveData.Settings;
    Sound = settings.Sound;
    Music = settings.Music;
    MuteAudio = settings.MuteAudio;
    Vibration = settings.Vibro;
    // Null is read as an empty string, which Stored turns back into null, so an unknown version
    // passes through a load and a save unchanged.
    PreviousVersion = settings.PreviousVersion.value_or("");
    Version = settings.Version.value_or("");
}

void SettingsService::WriteSave(Save::PlayerSaveData& saveData) {
    Save::SettingsSaveData& settings = saveData.Settings;
    settings.Sound = Sound;
    settings.Music = Music;
    settings.MuteAudio = MuteAudio;
    settings.Vibro = Vibration;
    settings.PreviousVersion = Stored(PreviousVersion);
    settings.Version = Stored(Version);
}

} // namespace Core::Settings
