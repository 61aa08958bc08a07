#pragma once

#include "app/AppLoop.h"

#include <filesystem>

namespace Orvelle::App {

/// The hooks that run the game on a run's runtime, with the configuration assets of `configFolder`.
[[nodiscard]] GameHooks MakeGameHooks(std::filesystem::path configFolder);

} // namespace Orvelle::App
