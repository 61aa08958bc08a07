/*
 * Turns relative names into paths under the application's persistent data folder, after checking
 * their text for an absolute start or a ".." part.
 */
#include "engine/storage/DataPath.h"

#include "engine/core/Application.h"

#include <stdexcept>
#include <string>

namespace Engine {

std::filesystem::path DataPath::Root() {
    return Application::PersistentDataPath();
}

bool DataPath::IsContained(std::string_view relative) {
    // C file calls stop at a NUL, so the name opened would differ from the name checked.
    if (relative.find('\0') != std::string_view::npos) {
        return false;
    }
    std::filesystem::path path{std::string(relative)};
    if (path.is_absolute() || path.has_root_path()) {
        return false;
    }
    for (const auto& part : path) {
        // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path DataPath::Resolve(std::string_view relative) {
    if (!IsContained(relative)) {
        throw std::invalid_argument("'" + std::string(relative) +
                                    "' is not a relative path inside the data folder");
    }
    return Root() / std::string(relative);
}

std::filesystem::path DataPath::PrefsFile() {
    // Joining onto an empty root would give a bare "prefs.json" in the working directory.
    return Root().empty() ? std::filesystem::path() : Root() / "prefs.json";
}

} // namespace Engine
