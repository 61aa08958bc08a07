#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Lets pointer input reach the graphics of the canvas on its object. A canvas without an enabled
/// raycaster (a nested canvas needs its own) lets presses through to whatever lies below it.
/// It may be added, enabled or disabled at any time; the next pointer event sees the change.
class GraphicRaycaster final : public Component {};

} // namespace Engine
