#pragma once

#include "engine/core/Input.h"

#include <SDL.h>

namespace Engine {

/// The engine key at a keyboard position (layout-independent, so WASD stays WASD); None for keys
/// the engine does not name.
[[nodiscard]] KeyCode KeyCodeFromScancode(SDL_Scancode scancode);

} // namespace Engine
