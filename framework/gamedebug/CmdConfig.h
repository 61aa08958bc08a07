#pragma once

#include "framework/callevent/CallEventConfig.h"

namespace Orvelle::Core::GameDebug {

/// How one debug command shows and whether it runs.
struct CmdConfig : CallEvent::CallEventConfig {};

} // namespace Orvelle::Core::GameDebug
