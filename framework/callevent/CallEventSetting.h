#pragma once

#include "framework/callevent/CallEventConfig.h"

#include <string>
#include <vector>

namespace Engine {
class Assets;
}

namespace Orvelle::Core::CallEvent {

/// Where the call-event configs live: the asset kind "call-event-configs" (assets/config/<kind>/).
class CallEventSetting {
public:
    static constexpr const char* version = "1.0.5";
    static constexpr const char* CONST_DEBUG_SETTINGS = "CallEventSetting";
    static constexpr const char* CONST_NAME_PREFERENCES = "Orvelle CallEvent";
    static constexpr const char* PathCallEventLoadConfigs = "call-event-configs";

    /// Declares the config kinds of the call-event library and the debug console.
    static void RegisterAssets(Engine::Assets& assets);
    /// Every config of the asset kind `path`, in name order, from the application's assets; none
    /// when the application has no assets.
    [[nodiscard]] static std::vector<const CallEventConfig*> GetLoadResources(const std::string& path);
    /// Whether a config of the kind `path` has the code name `codeCommand`.
    [[nodiscard]] static bool IsHave(const std::string& codeCommand, const std::string& path);
};

} // namespace Orvelle::Core::CallEvent
