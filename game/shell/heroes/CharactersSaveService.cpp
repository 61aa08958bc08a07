/*
 * Keeps one save file per hero with its selected and bought flags, named by a fixed prefix and the
 * hero key. HeroKeyProblem stands before each use of a key as a file name, whether to save, load
 * or delete. Ordinary saves go through SaveUnder to a background schedule, while ForceSave writes
 * before it returns. The methods that take a roster turn its heroes into records with RecordOf;
 * LoadAllData also lets what is on disk replace the roster's flags.
 */
#include "game/shell/heroes/CharactersSaveService.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "framework/data/Data.h"

namespace Core::Heroes {

using Orvelle::Core::Ui::Data;

// Returns the reason a key cannot be used, worded to end a log message, or nullopt when it can.
std::optional<std::string> CharactersSaveService::HeroKeyProblem(std::string_view heroKey) {
    if (heroKey.empty() || heroKey == "." || heroKey == "..") {
        return "\"" + std::string(heroKey) + "\" cannot name a file";
    }
    if (heroKey.size() > MaxHeroKeyBytes) {
        return "it is longer than " + std::to_string(MaxHeroKeyBytes) + " bytes";
    }
    for (char c : heroKey) {
        if (c == '/' || c == '\\') {
            return std::string("it holds a '") + c + "'";
        }
        // The cast matters where char is signed: a UTF-8 byte such as 0xD0 would be negative there
        // and be refused as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return "it holds the control character " + std::to_string(static_cast<int>(c));
        }
    }
    return std::nullopt;
}

CharactersSaveService::CharactersSaveService() {
    Engine::Guarded([] { Data::ExistDirectory(CharacterSaveFolder); }, "creating the heroes' save folder");
}

CharacterSaveInformationContainer CharactersSaveService::RecordOf(const CharacterInformationContainer& hero) {
    return {hero.IsSelected, hero.IsBought, hero.NameContainer};
}

void CharactersSaveService::Save(const CharacterSaveInformationContainer& record) {
    SaveUnder(record.NameContainer, record);
}

// The file is named by heroKey and not by the name inside the record, which may differ after a
// load.
void CharactersSaveService::SaveUnder(const std::string& heroKey, CharacterSaveInformationContainer record) {
    if (auto problem = HeroKeyProblem(heroKey)) {
        Engine::Debug::LogError("The hero record \"" + heroKey + "\" is not saved: " + *problem);
        return;
    }
    std::string key = std::string(CharactersInfoKey) + heroKey;
    // The task runs later, so it owns its key and record instead of referring to the caller's.
    _soloThread.ScheduleSolo([key = std::move(key), record = std::move(record)](Engine::CancellationToken) {
        return Data::WriteToFileAsync(key, record, SaveFormat);
    });
}

void CharactersSaveService::ForceSave(const CharacterSaveInformationContainer& record) {
    if (auto problem = HeroKeyProblem(record.NameContainer)) {
        Engine::Debug::LogError("The hero record \"" + record.NameContainer + "\" is not saved: " + *problem);
        return;
    }
    // A background write of the same file must not land after this one with older flags.
    Engine::BackgroundFileWriter::WaitUntilIdle();
    const bool saved = Engine::Guarded(
        [&] { Data::SaveToFile(record, std::string(CharactersInfoKey) + record.NameContainer, SaveFormat); },
        [&] { return "writing the hero record \"" + record.NameContainer + "\""; });
    if (!saved) {
        Engine::Debug::LogErrorAlways("Progress not saved: the hero record \"" + record.NameContainer +
                                      "\" could not be written");
    }
}

// Returns one record per hero in roster order, even for a hero whose key is refused. If the roster
// says not bought and the file says bought, the record says bought.
std::vector<CharacterSaveInformationContainer>
CharactersSaveService::LoadAllData(const std::vector<CharacterInformationContainer>& roster) {
    std::vector<CharacterSaveInformationContainer> records;
    records.reserve(roster.size());
    for (const CharacterInformationContainer& hero : roster) {
        CharacterSaveInformationContainer record = RecordOf(hero);
        const std::string key = std::string(CharactersInfoKey) + hero.NameContainer;
        if (!HeroKeyProblem(hero.NameContainer) && Data::ExistOnDisk(key)) {
            // An unreadable file is set aside by Data and gives an empty record: the hero then
            // starts from its roster flags.
            CharacterSaveInformationContainer loaded =
                Data::LoadFromFile<CharacterSaveInformationContainer>(key);
            if (!loaded.NameContainer.empty()) {
                record = std::move(loaded);
            }
        }
        // Written back to the file it came from: the key stored inside a file never names a file.
        SaveUnder(hero.NameContainer, record);
        // Moved only after SaveUnder has taken its copy; the other way round an emptied record
        // would be saved.
        records.push_back(std::move(record));
    }
    return records;
}

// Queues the roster's flags for every hero without reading the files first, so they replace what
// was stored.
void CharactersSaveService::ValidateData(const std::vector<CharacterInformationContainer>& roster) {
    for (const CharacterInformationContainer& hero : roster) {
        Save(RecordOf(hero));
    }
}

// Blocks until each record is written or its failure is logged, unlike ValidateData, which only
// queues the writes.
void CharactersSaveService::SaveAll(const std::vector<CharacterInformationContainer>& roster) {
    for (const CharacterInformationContainer& hero : roster) {
        ForceSave(RecordOf(hero));
    }
}

// The new record is taken from the roster passed in, so its flags must already be reset; otherwise
// the old progress is written straight back after the delete.
void CharactersSaveService::ResetProgress(const std::vector<CharacterInformationContainer>& roster) {
    for (const CharacterInformationContainer& hero : roster) {
        if (!HeroKeyProblem(hero.NameContainer)) {
            Data::DeleteFile(std::string(CharactersInfoKey) + hero.NameContainer);
        }
        Save(RecordOf(hero));
    }
}

void CharactersSaveService::Dispose() {
    _soloThread.BreakSchedule();
}

} // namespace Core::Heroes
