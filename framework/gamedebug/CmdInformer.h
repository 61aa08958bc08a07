#pragma once

#include "framework/callevent/CallEventInformer.h"

namespace Orvelle::Core::GameDebug {

/// Holds the debug commands' configs ("debug-configs").
class CmdInformer : public CallEvent::CallEventInformer {
public:
    void Init() override;
};

} // namespace Orvelle::Core::GameDebug
