#pragma once

#include "engine/core/Component.h"

namespace Core::Tutorial {

/// Marks a pedestal over which the tutorial's buying step puts an arrow.
class TutorialArrowMarker final : public Engine::Component {};

} // namespace Core::Tutorial
