#pragma once

#include "engine/storage/JsonValue.h"
#include "game/shell/heroes/CharacterInformationContainer.h"
#include "game/shell/heroes/SoloThread.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Heroes {

/// Each hero's ownership flags in a file of its own, "Characters/Character_" + hero key. Writes
/// during play run in the background one at a time, in call order; at shutdown every file is
/// written at once.
class CharactersSaveService {
public:
    static constexpr const char* CharacterSaveFolder = "Characters/";
    static constexpr const char* CharactersInfoKey = "Characters/Character_";
    /// How the heroes' files are written.
    static constexpr Engine::Json::Format SaveFormat = Engine::Json::Format::Indented;

    /// The longest hero key: its file name, with the store's temporary and set-aside suffixes, must
    /// stay within a file name's 255 bytes.
    static constexpr size_t MaxHeroKeyBytes = 180;

    /// Why `heroKey` cannot name a hero's file (empty, ".", "..", longer than MaxHeroKeyBytes, or
    /// holding "/", "\\" or a control character such as NUL); nothing when it can.
    [[nodiscard]] static std::optional<std::string> HeroKeyProblem(std::string_view heroKey);

    /// Makes sure the heroes' folder exists.
    CharactersSaveService();

    /// Queues a background write of the record under its hero key; returns at once. A key that
    /// cannot name a file is logged as an error and nothing is written.
    void Save(const CharacterSaveInformationContainer& record);
    /// Writes the record's file now, after any background write still on its way to the disk.
    void ForceSave(const CharacterSaveInformationContainer& record);

    /// One record per hero, in roster order: the hero's file when there is one, else its roster
    /// flags. Each is written back to the hero's file.
    [[nodiscard]] std::vector<CharacterSaveInformationContainer>
    LoadAllData(const std::vector<CharacterInformationContainer>& roster);
    /// Queues a write of every hero's current flags.
    void ValidateData(const std::vector<CharacterInformationContainer>& roster);
    /// Writes every hero's current flags now.
    void SaveAll(const std::vector<CharacterInformationContainer>& roster);
    /// Drops the writes still waiting.
    void Dispose();
    /// Deletes every hero's file, then queues a write of its current flags.
    void ResetProgress(const std::vector<CharacterInformationContainer>& roster);

    [[nodiscard]] SoloThread& Queue() { return _soloThread; }

private:
    static CharacterSaveInformationContainer RecordOf(const CharacterInformationContainer& hero);
    /// Queues a write of `record` to the file of `heroKey`.
    void SaveUnder(const std::string& heroKey, CharacterSaveInformationContainer record);

    SoloThread _soloThread;
};

} // namespace Core::Heroes
