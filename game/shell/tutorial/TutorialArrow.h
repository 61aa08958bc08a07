#pragma once

#include "engine/core/Component.h"

namespace Core::Tutorial {

/// The arrow the tutorial's buying step puts over a marked pedestal.
class TutorialArrow final : public Engine::Component {};

} // namespace Core::Tutorial
