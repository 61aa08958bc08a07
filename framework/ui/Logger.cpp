/*
 * Filters messages by build type and level, formats those that pass and forwards them to the
 * engine log call of the same severity. The level is static, so SetLogLevel affects every later
 * message.
 */
#include "framework/ui/Logger.h"

#include "engine/core/Debug.h"

#include <string>

namespace Orvelle::Core::Ui {

LogLevel Logger::m_logLevel = LogLevel::Log;

namespace {
// The kind "Warning", title "Shop" and message "no price" give "OrvelleLog Warning Shop : no
// price"; an empty title leaves two spaces before the colon.
std::string Line(std::string_view kind, std::string_view title, std::string_view message) {
    std::string line = "OrvelleLog ";
    line += kind;
    line += ' ';
    line += title;
    line += " : ";
    line += message;
    return line;
}
} // namespace

void Logger::SetLogLevel(LogLevel level) {
    m_logLevel = level;
}

bool Logger::CanShowMessage() {
    return Engine::Debug::IsDebugBuild() || m_logLevel != LogLevel::Disabled;
}

void Logger::Message(std::string_view message, std::string_view title) {
    if (CanShowMessage()) {
        Engine::Debug::Log(Line("Message", title, message));
    }
}

void Logger::Warning(std::string_view message, std::string_view title) {
    if (CanShowMessage()) {
        Engine::Debug::LogWarning(Line("Warning", title, message));
    }
}

void Logger::Error(std::string_view message, std::string_view title) {
    if (CanShowMessage()) {
        Engine::Debug::LogError(Line("Error", title, message));
    }
}

} // namespace Orvelle::Core::Ui
