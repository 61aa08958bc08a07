#pragma once

namespace Engine {

/// The UI's places in the frame. The runtime calls these; nothing else needs to.
class UiSystem {
public:
    /// Input phase: fits root canvases to the screen, delivers this frame's pointer events, then
    /// the keys' and the script's joystick push.
    static void ProcessInput();
    /// After LateUpdate: fits root canvases to the screen, then runs the layout pass.
    static void RunLayoutPass();
    /// Forgets registries, pointer state and selection, and makes sure clips can animate UI properties
    /// (a new runtime starts).
    static void Reset();
};

} // namespace Engine
