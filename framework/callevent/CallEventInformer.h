#pragma once

#include "engine/core/Component.h"
#include "framework/callevent/CallEventConfig.h"

#include <string>
#include <vector>

namespace Orvelle::Core::CallEvent {

/// Holds the configs a registry files its events with.
class CallEventInformer : public Engine::Component {
public:
    /// Loads the configs of "call-event-configs".
    virtual void Init();
    /// The first loaded config with that code name, or null.
    [[nodiscard]] const CallEventConfig* GetConfig(const std::string& codeName) const;
    virtual void DataReset() {}

    std::vector<const CallEventConfig*> Configs;
};

} // namespace Orvelle::Core::CallEvent
