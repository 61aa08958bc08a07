#pragma once

namespace Engine {

/// The drawing properties clips can animate: "material.<name>", a float property of the material
/// of the object's renderer (its own copy, so other renderers sharing the material stay as they are).
class RenderAnimationBindings {
public:
    /// Registers them with AnimationBindings; the runtime does it as it starts (repeating is harmless).
    static void Register();
};

} // namespace Engine
