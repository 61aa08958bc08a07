#pragma once

#include "framework/ui/LogLevel.h"

#include <string_view>

namespace Orvelle::Core::Ui {

/// The framework's log. Lines read "OrvelleLog Message <title> : <message>" (Warning and Error
/// alike) and go to the engine log, so they are silent while the engine log is switched off.
class Logger {
public:
    static void SetLogLevel(LogLevel level);

    static void Message(std::string_view message, std::string_view title = {});
    static void Warning(std::string_view message, std::string_view title = {});
    static void Error(std::string_view message, std::string_view title = {});

private:
    /// Always in a debug build; otherwise unless the level is Disabled.
    static bool CanShowMessage();

    static LogLevel m_logLevel;
};

} // namespace Orvelle::Core::Ui
