#pragma once

namespace Orvelle::Core::Ui {

/// How much the in-house log shows outside debug builds.
enum class LogLevel {
    Log = 0,
    Disabled = 1, ///< nothing, unless the build is a debug build
    FullLog = 2,  ///< the same as Log
};

} // namespace Orvelle::Core::Ui
