/*
 * Finds call-event and debug-console configs in the application's loaded assets, choosing the
 * config type by the asset kind's name. Both kinds come back as CallEventConfig pointers, so
 * callers treat them alike.
 */
#include "framework/callevent/CallEventSetting.h"

#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "framework/gamedebug/CmdConfig.h"
#include "framework/gamedebug/CmdSetting.h"

namespace Orvelle::Core::CallEvent {

void CallEventSetting::RegisterAssets(Engine::Assets& assets) {
    assets.RegisterKind<CallEventConfig>(PathCallEventLoadConfigs);
    assets.RegisterKind<GameDebug::CmdConfig>(GameDebug::CmdSetting::PathDebugLoadConfigs);
}

std::vector<const CallEventConfig*> CallEventSetting::GetLoadResources(const std::string& path) {
    std::vector<const CallEventConfig*> configs;
    const auto* assets = Engine::DiContainer::Application().TryResolve<Engine::Assets>();
    // Assets that are absent or not yet loaded give an empty list rather than an error, so a
    // caller that keeps the result must ask again after loading.
    if (assets == nullptr || !assets->IsLoaded()) {
        return configs;
    }
    const bool debugKind = path == GameDebug::CmdSetting::PathDebugLoadConfigs;
    if (debugKind) {
        for (const std::string& name : assets->Names<GameDebug::CmdConfig>()) {
            configs.push_back(assets->Find<GameDebug::CmdConfig>(name));
        }
    } else if (path == PathCallEventLoadConfigs) {
        for (const std::string& name : assets->Names<CallEventConfig>()) {
            configs.push_back(assets->Find<CallEventConfig>(name));
        }
    }
    // A path that matches neither kind also ends here with an empty list.
    return configs;
}

// Builds the full list on each call, so the cost grows with the number of configs.
bool CallEventSetting::IsHave(const std::string& codeCommand, const std::string& path) {
    for (const CallEventConfig* config : GetLoadResources(path)) {
        if (config->CodeName == codeCommand) {
            return true;
        }
    }
    return false;
}

} // namespace Orvelle::Core::CallEvent
