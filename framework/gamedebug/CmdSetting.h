#pragma once

#include "framework/callevent/CallEventSetting.h"

namespace Orvelle::Core::GameDebug {

/// Where the debug commands' configs live: the asset kind "debug-configs".
class CmdSetting : public CallEvent::CallEventSetting {
public:
    static constexpr const char* version = "1.0.13";
    static constexpr const char* CONST_DEBUG_SETTINGS = "DebugSetting";
    static constexpr const char* CONST_NAME_PREFERENCES = "Orvelle Debug";
    static constexpr const char* PathDebugLoadConfigs = "debug-configs";
};

} // namespace Orvelle::Core::GameDebug
