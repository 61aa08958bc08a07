#pragma once

#include "engine/core/Component.h"

namespace Orvelle::Core::GameDebug {

/// Marks a console made with its on-screen widgets.
class UICmdCommander : public Engine::Component {};

} // namespace Orvelle::Core::GameDebug
