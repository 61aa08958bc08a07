#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Where the game keeps what persists between runs: Application::PersistentDataPath(), which the
/// command line's --data-dir sets.
class DataPath {
public:
    /// The data folder itself.
    [[nodiscard]] static std::filesystem::path Root();
    /// True when `relative` names a place inside a folder: not absolute, no ".." part, no NUL.
    [[nodiscard]] static bool IsContained(std::string_view relative);
    /// Root() joined with `relative`; throws std::invalid_argument when that would leave the folder.
    [[nodiscard]] static std::filesystem::path Resolve(std::string_view relative);
    /// The file that backs Prefs; empty while no data folder is chosen.
    [[nodiscard]] static std::filesystem::path PrefsFile();
};

} // namespace Engine
