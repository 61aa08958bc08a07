#pragma once

#include "engine/async/Task.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

#include <exception>
#include <filesystem>
#include <string>

namespace Orvelle::Core::Ui {

/// The only door to stored state. Small values go to the key-value store (Engine::Prefs) as JSON
/// text; whole records go to JSON files, one per key: the data folder + "/FileData/" + key + ".json".
/// A key may hold a sub-folder ("Characters/Character_x"), which must exist before a file is written
/// into it (ExistDirectory); a file key that is absolute or has a ".." part is refused with
/// std::invalid_argument. Files are written in the format the caller gives, by default Engine::Json's
/// default one.
///
/// Missing entries give T's default and a warning. A key-value entry that does not parse as T is
/// ignored with a warning; a file that cannot be read or parsed as T is moved aside as
/// "<key>.json.corrupt-<time>" with a warning. Both give T's default, so a bad entry never stops the
/// game and is never overwritten unseen. Files are written atomically: a failed write leaves the old
/// file whole.
class Data {
public:
    /// Stores the JSON text of `value` under `key`; the store reaches the disk when it is saved.
    template <class T>
    static void Save(const T& value, const std::string& key);
    /// The value stored under `key`, or T's default with a warning when there is none or it does not parse.
    template <class T>
    [[nodiscard]] static T Get(const std::string& key);
    /// True when the key-value store holds `key`.
    [[nodiscard]] static bool Exist(const std::string& key);

    /// Writes `value` to the key's file now. Creates the FileData folder, not sub-folders; a failure
    /// throws Engine::FileError. Background writes queued earlier land first, so they cannot replace it.
    template <class T>
    static void SaveToFile(const T& value, const std::string& key,
                           Engine::Json::Format format = Engine::Json::DefaultFormat());
    /// Writes `value` to the key's file off the main thread; the task completes on the main loop once
    /// the file is in place. A failure (a missing sub-folder, a bad key) faults the task and is logged
    /// as an error.
    template <class T>
    static Engine::Task<void> WriteToFileAsync(std::string key, T value,
                                               Engine::Json::Format format = Engine::Json::DefaultFormat());
    /// The record in the key's file, or T's default with a warning when there is none or it is unusable.
    template <class T>
    [[nodiscard]] static T LoadFromFile(const std::string& key);
    /// Deletes the key's file; a warning when there is none.
    static void DeleteFile(const std::string& key);
    /// True when the key's file exists, or something else is in its place (which a load sets aside).
    [[nodiscard]] static bool ExistOnDisk(const std::string& key);
    /// Creates the folder FileData + `pathFolder` when it does not exist.
    static void ExistDirectory(const std::string& pathFolder);
    /// Deletes the FileData folder with everything in it.
    static void DeleteRootFolder();

    /// Forgets the FileData folder worked out on first use, so the next use follows the data folder
    /// set since (tests).
    static void ResetFileDataPath();

private:
    /// The data folder + "/FileData/", worked out on first use.
    static const std::string& FileDataPath();
    /// The key's file; throws std::invalid_argument for a key that would leave the folder.
    static std::filesystem::path FileOf(const std::string& key);
    static void CreateRoot();

    static void WarnMissingEntry(const std::string& key);
    static void WarnBadEntry(const std::string& key, const std::exception& error);
    static void WarnMissingFile(const std::string& key);
    /// Reads the key's file: false (after a warning, and moving it aside when unusable) when there is
    /// no usable text.
    static bool ReadFile(const std::string& key, const std::filesystem::path& file, std::string& text);
    static void SetAside(const std::string& key, const std::filesystem::path& file,
                         const std::string& reason);
    static void WriteFile(const std::filesystem::path& file, const std::string& text);
    static void LogWriteFailure(const std::string& key, std::exception_ptr error);
};

template <class T>
void Data::Save(const T& value, const std::string& key) {
    Engine::Prefs::SetString(key, Engine::Json::ToText(value));
}

template <class T>
T Data::Get(const std::string& key) {
    if (!Engine::Prefs::Has(key)) {
        WarnMissingEntry(key);
        return T{};
    }
    try {
        return Engine::Json::FromText<T>(Engine::Prefs::GetString(key));
    } catch (const Engine::Json::JsonError& e) {
        WarnBadEntry(key, e);
        return T{};
    }
}

template <class T>
void Data::SaveToFile(const T& value, const std::string& key, Engine::Json::Format format) {
    std::filesystem::path file = FileOf(key);
    CreateRoot();
    WriteFile(file, Engine::Json::ToText(value, format));
}

template <class T>
Engine::Task<void> Data::WriteToFileAsync(std::string key, T value, Engine::Json::Format format) {
    std::filesystem::path file;
    std::string text;
    try {
        file = FileOf(key);
        CreateRoot();
        text = Engine::Json::ToText(value, format);
    } catch (...) {
        LogWriteFailure(key, std::current_exception());
        throw;
    }
    co_await Engine::BackgroundFileWriter::WriteAtomicAsync(std::move(file), std::move(text));
}

template <class T>
T Data::LoadFromFile(const std::string& key) {
    std::filesystem::path file = FileOf(key);
    std::string text;
    if (!ReadFile(key, file, text)) {
        return T{};
    }
    try {
        return Engine::Json::FromText<T>(text);
    } catch (const Engine::Json::JsonError& e) {
        SetAside(key, file, e.what());
        return T{};
    }
}

} // namespace Orvelle::Core::Ui
