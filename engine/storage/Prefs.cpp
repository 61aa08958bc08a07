/*
 * Keeps string preferences in one process-wide Store. The accessors go through Loaded, which reads
 * the file the first time and then returns the same store; changes mark it dirty and Save writes
 * it out. Reload and Reset clear the loaded flag to bring about a new read, while FilePath looks
 * at the state without causing one.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Debug.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <exception>
#include <map>
#include <optional>

namespace Engine {

namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    // The bad file could not be moved aside, so saving would replace it.
    bool mustNotOverwrite = false;
    // Fixed when the store is loaded, so a later change of data folder does not redirect Save
    // until Reload or Reset.
    std::filesystem::path file;
    std::map<std::string, std::string> values;
};

std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

Store& State() {
    static Store store;
    return store;
}

/// Why the text is not a store, or nothing when it is one.
std::optional<std::string> ParseInto(const std::string& text, std::map<std::string, std::string>& values) {
    try {
        Json::FromText(text, values);
        return std::nullopt;
    } catch (const Json::JsonError& e) {
        // A failed read may have filled in some entries already.
        values.clear();
        return std::string(e.what());
    }
}

void SetAside(Store& store, const std::string& reason) {
    const std::string file = Quoted(store.file);
    try {
        auto moved = Files::QuarantineCorrupt(store.file);
        Debug::LogWarning("Prefs file " + file + " could not be used (" + reason + "); it was moved to " +
                          Quoted(moved) + " and the preferences start empty");
    } catch (const std::exception& e) {
        // Save checks this before writing. After a successful move the flag stays false, since the
        // original path is free again.
        store.mustNotOverwrite = true;
        Debug::LogError("Prefs file " + file + " could not be used (" + reason + ") nor moved aside (" +
                        e.what() + "); the preferences start empty and will not be saved");
    }
}

Store& Loaded() {
    Store& store = State();
    if (store.loaded) {
        return store;
    }
    // Set before reading, so a bad file is dealt with once; later calls return the store as it is.
    store.loaded = true;
    store.dirty = false;
    store.mustNotOverwrite = false;
    store.values.clear();
    store.file = DataPath::PrefsFile();
    TextFile file = store.file.empty() ? TextFile{} : Files::ReadText(store.file);
    switch (file.status) {
    case ReadStatus::Missing:
        break;
    case ReadStatus::Unreadable:
        SetAside(store, file.error);
        break;
    case ReadStatus::Ok:
        if (auto problem = ParseInto(file.text, store.values)) {
            SetAside(store, *problem);
        }
        break;
    }
    return store;
}

} // namespace

bool Prefs::Has(const std::string& key) {
    return Loaded().values.contains(key);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    const auto& values = Loaded().values;
    auto found = values.find(key);
    // A stored empty string counts as present and is returned instead of the fallback.
    return found == values.end() ? fallback : found->second;
}

void Prefs::SetString(const std::string& key, std::string value) {
    Store& store = Loaded();
    store.values[key] = std::move(value);
    store.dirty = true;
}

void Prefs::Delete(const std::string& key) {
    Store& store = Loaded();
    // Removing a key that is not there leaves the store clean and gives Save no reason to write.
    if (store.values.erase(key) > 0) {
        store.dirty = true;
    }
}

void Prefs::DeleteAll() {
    Store& store = Loaded();
    if (!store.values.empty()) {
        store.values.clear();
        store.dirty = true;
    }
}

bool Prefs::Save() {
    Store& store = Loaded();
    // Comes first, so saving an unchanged store succeeds quietly even with no data folder or a
    // file that must not be replaced.
    if (!store.dirty) {
        return true;
    }
    if (store.file.empty()) {
        Debug::LogWarning("Prefs not saved: no data folder is chosen");
        return false;
    }
    if (store.mustNotOverwrite) {
        Debug::LogErrorAlways("Prefs not saved: " + Quoted(store.file) +
                              " holds a file that could not be read");
        return false;
    }
    try {
        Files::CreateDirectories(store.file.parent_path());
        Files::WriteAtomic(store.file, Json::ToText(store.values, Json::Format::Indented));
        // Cleared after the write has returned; if it throws, dirty stays set and the next Save
        // tries again.
        store.dirty = false;
        return true;
    } catch (const std::exception& e) {
        Debug::LogErrorAlways(std::string("Prefs not saved: ") + e.what());
        return false;
    }
}

void Prefs::Reload() {
    State().loaded = false;
    Loaded();
}

void Prefs::Reset() {
    State() = Store{};
}

std::filesystem::path Prefs::FilePath() {
    const Store& store = State();
    return store.loaded ? store.file : DataPath::PrefsFile();
}

} // namespace Engine
