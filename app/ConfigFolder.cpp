/*
 * Locates the configuration assets by path only, without opening them.
 */
#include "app/ConfigFolder.h"

#include <system_error>

namespace Orvelle::App {

std::filesystem::path ConfigFolder() {
    std::error_code ec;
    std::filesystem::path local = std::filesystem::current_path(ec) / "assets" / "config";
    // An unreadable working folder is treated like a missing one: both lead to the source tree.
    if (!ec && std::filesystem::is_directory(local, ec)) {
        return local;
    }
    return std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config";
}

std::filesystem::path SdkConfigFile(const std::filesystem::path& configFolder) {
    return configFolder / "sdk" / "Sdk.json";
}

} // namespace Orvelle::App
