#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The key-value store for small values (settings, flags, counters), held in memory and kept on disk
/// as one JSON object of strings in DataPath::PrefsFile(). The file is read on first use and written
/// only by Save, which the application calls when it is paused and when it quits. A file that cannot
/// be used is moved aside with a warning and the store starts empty. While no data folder is chosen
/// the store lives in memory only. Main thread only.
class Prefs {
public:
    [[nodiscard]] static bool Has(const std::string& key);
    /// The stored text, or `fallback` when the key is not there.
    [[nodiscard]] static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetString(const std::string& key, std::string value);
    static void Delete(const std::string& key);
    static void DeleteAll();

    /// Writes the store atomically when it changed since it was read or last saved. On failure logs
    /// an error, keeps the changes in memory and returns false.
    static bool Save();
    /// Drops unsaved changes and reads the file again.
    static void Reload();
    /// Forgets everything in memory without saving; the next use reads the file of the data folder
    /// in use then (tests).
    static void Reset();

    /// The file the store reads and saves: the one it was read from, else the data folder's.
    [[nodiscard]] static std::filesystem::path FilePath();
};

} // namespace Engine
