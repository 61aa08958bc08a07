#pragma once

#include "engine/core/Event.h"
#include "framework/ui/SettingsType.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"

#include <string>

namespace Core::Save {
class PlayerSaveLoadService;
}

namespace Core::Settings {

/// The player's sound, music and vibration switches and the last two application versions seen,
/// kept in the player record, which it writes after every change.
class SettingsService : public Save::ISaveReader<Save::PlayerSaveData>,
                        public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    /// Follows the settings toggles from now on.
    explicit SettingsService(Save::PlayerSaveLoadService& saveLoadService);
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;
    ~SettingsService() override { Dispose(); }

    // False and empty until the first load.
    bool Sound = false;
    bool Music = false;
    bool MuteAudio = false;
    bool Vibration = false;
    std::string PreviousVersion;
    std::string Version;

    /// Stops following the toggles.
    void Dispose();
    /// A toggle changed; vibration also switches the haptics. An unknown setting is logged as an
    /// error and switches nothing. The player record is written in every case.
    void OnSettingsChanged(Orvelle::Core::Ui::SettingsType setting, bool state);
    /// Writes the player record now.
    void Save();
    /// Moves Version to PreviousVersion, records the application's version, and saves.
    void UpdateVersion();
    /// Clears PreviousVersion and saves.
    void DoneUpdateVersionSettings();

    void ReadSave(const Save::PlayerSaveData& saveData) override;
    void WriteSave(Save::PlayerSaveData& saveData) override;

private:
    Save::PlayerSaveLoadService* _saveLoadService;
    Engine::Subscription _settingsChanged;
};

} // namespace Core::Settings
