/*
 * Maps data keys to JSON files under one folder and handles reading, writing and deleting them.
 * FileOf checks a key before it becomes a path. A failed read is logged and reported as false,
 * with unusable files moved out of the way, so the caller can go on with a default; writes go
 * through a temporary wait for the background writer.
 */
#include "framework/data/Data.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/FileError.h"
#include "engine/storage/Files.h"
#include "framework/ui/Logger.h"

#include <optional>
#include <stdexcept>

namespace Orvelle::Core::Ui {

namespace {
std::optional<std::string>& CachedFileDataPath() {
    static std::optional<std::string> path;
    return path;
}
} // namespace

const std::string& Data::FileDataPath() {
    auto& path = CachedFileDataPath();
    // The folder is worked out once and kept; after the persistent data path changes,
    // ResetFileDataPath must run before the new one is used.
    if (!path) {
        path = Engine::Application::PersistentDataPath().string() + "/FileData/";
    }
    return *path;
}

void Data::ResetFileDataPath() {
    CachedFileDataPath().reset();
}

std::filesystem::path Data::FileOf(const std::string& key) {
    // Without this check an empty data folder would give "/FileData/", a path at the root of the
    // file system.
    if (Engine::Application::PersistentDataPath().empty()) {
        throw Engine::FileError(key, "Data key '" + key + "' has no file: no data folder is chosen");
    }
    if (!Engine::DataPath::IsContained(key)) {
        throw std::invalid_argument(
            "Data key '" + key +
            "' must be a relative path inside the data folder (no leading '/', no '..')");
    }
    // With the data folder "/data", the key "save/slot1" becomes "/data/FileData/save/slot1.json".
    return FileDataPath() + key + ".json";
}

void Data::CreateRoot() {
    Engine::Files::CreateDirectories(FileDataPath());
}

bool Data::Exist(const std::string& key) {
    // Asks the preferences, not the disk; a key can exist in one and not in the other, which
    // ExistOnDisk tells.
    return Engine::Prefs::Has(key);
}

void Data::DeleteFile(const std::string& key) {
    if (!Engine::Files::DeleteFile(FileOf(key))) {
        WarnMissingFile(key);
    }
}

bool Data::ExistOnDisk(const std::string& key) {
    // Anything in the file's place counts, so a load sets it aside rather than a save failing on it.
    return Engine::Files::Exists(FileOf(key));
}

void Data::ExistDirectory(const std::string& pathFolder) {
    // The folder is joined to the root as plain text, so a ".." would lead out of it.
    if (!Engine::DataPath::IsContained(pathFolder)) {
        throw std::invalid_argument(
            "Data folder '" + pathFolder +
            "' must be a relative path inside the data folder (no leading '/', no '..')");
    }
    Engine::Files::CreateDirectories(FileDataPath() + pathFolder);
}

void Data::DeleteRootFolder() {
    Engine::Files::DeleteTree(FileDataPath());
}

void Data::WarnMissingEntry(const std::string& key) {
    Logger::Warning("No exist data with key " + key);
}

void Data::WarnBadEntry(const std::string& key, const std::exception& error) {
    Logger::Warning("Ignored data with key " + key + " that does not parse: " + error.what());
}

void Data::WarnMissingFile(const std::string& key) {
    Logger::Warning("File not found with name : " + key + " on path : " + FileDataPath());
}

bool Data::ReadFile(const std::string& key, const std::filesystem::path& file, std::string& text) {
    Engine::TextFile read = Engine::Files::ReadText(file);
    switch (read.status) {
    case Engine::ReadStatus::Ok:
        // The output text is assigned in this case alone; on false it keeps what the caller had.
        text = std::move(read.text);
        return true;
    case Engine::ReadStatus::Missing:
        // A link whose target is gone reads as missing yet still occupies the name, so it is moved
        // away instead of being reported as absent.
        if (Engine::Files::Exists(file)) {
            SetAside(key, file, "it is a link to nothing");
        } else {
            WarnMissingFile(key);
        }
        return false;
    case Engine::ReadStatus::Unreadable:
        SetAside(key, file, "it cannot be read: " + read.error);
        return false;
    }
    return false;
}

void Data::SetAside(const std::string& key, const std::filesystem::path& file, const std::string& reason) {
    // A failed move is logged and not passed on, because the load can still continue with the
    // default.
    try {
        auto moved = Engine::Files::QuarantineCorrupt(file);
        Logger::Warning("File with name : " + key + " is not usable (" + reason + "); it was moved to " +
                        moved.string() + " and the default is used");
    } catch (const std::exception& e) {
        Logger::Error("File with name : " + key + " is not usable (" + reason +
                      ") and could not be moved aside (" + e.what() + "); the default is used");
    }
}

void Data::WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Waits for queued writes first, so an older one to the same file cannot land after this text
    // and replace it.
    Engine::BackgroundFileWriter::WaitUntilIdle();
    Engine::Files::WriteAtomic(file, text);
}

void Data::LogWriteFailure(const std::string& key, std::exception_ptr error) {
    // Through the engine log, whatever the Logger's level and the log switch: a lost write must show.
    std::string text = "Could not write the file with name : " + key + ": ";
    try {
        // Rethrowing is how the message is reached inside an exception_ptr; the pointer must not
        // be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text += e.what();
    } catch (...) {
        text += "unknown error";
    }
    Engine::Debug::LogErrorAlways(text);
}

} // namespace Orvelle::Core::Ui
