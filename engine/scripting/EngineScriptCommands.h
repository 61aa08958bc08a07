#pragma once

#include "engine/core/Vector2.h"
#include "engine/scripting/ScriptCommandRegistry.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// Registers the commands the engine serves itself. Points are screen pixels, origin bottom-left.
///
///     joystick X Y     joystick direction, each axis from -1 to 1 ("joystick 0 0" lets go)
///     tap X Y          pointer down and up at a point, in one frame
///     down X Y | move X Y | up X Y
///     key NAME         key down and up in one frame (names as KeyCodeFromName reads them)
///     keydown NAME | keyup NAME
///     quit             ends the run after this frame
///
/// "tap" takes only points until RegisterObjectTap teaches it object paths.
void RegisterEngineScriptCommands(ScriptCommandRegistry& registry);

/// Finds the screen point a tap on the object at `path` ("Canvas/Panel/Button") lands on; empty
/// when no active object has that path.
using ObjectPointResolver = std::function<std::optional<Vector2>(const std::string& path)>;

/// Lets "tap" also take an object path, resolved when its frame comes; a path that resolves to
/// nothing then fails the script.
void RegisterObjectTap(ScriptCommandRegistry& registry, ObjectPointResolver resolver);

} // namespace Engine
