/*
 * Takes one snapshot of the call-event configs in Init and searches it by code name; configs
 * loaded later are not seen until Init runs again.
 */
#include "framework/callevent/CallEventInformer.h"

#include "framework/callevent/CallEventSetting.h"

namespace Orvelle::Core::CallEvent {

void CallEventInformer::Init() {
    Configs = CallEventSetting::GetLoadResources(CallEventSetting::PathCallEventLoadConfigs);
}

const CallEventConfig* CallEventInformer::GetConfig(const std::string& codeName) const {
    for (const CallEventConfig* config : Configs) {
        if (config->CodeName == codeName) {
            return config;
        }
    }
    return nullptr;
}

} // namespace Orvelle::Core::CallEvent
