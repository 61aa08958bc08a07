#pragma once

#include <filesystem>

namespace Orvelle::App {

/// The configuration assets: assets/config under the working folder when it is there (a run from
/// the repository root), else the one in the source tree the binary was built from.
[[nodiscard]] std::filesystem::path ConfigFolder();

/// The SDK's configuration asset inside `configFolder`.
[[nodiscard]] std::filesystem::path SdkConfigFile(const std::filesystem::path& configFolder);

} // namespace Orvelle::App
