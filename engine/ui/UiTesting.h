#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <string_view>

namespace Engine {

class GameObject;

/// Drives the UI as a player would, for tests and the script driver: taps go through the input
/// queue and a real raycast, so an overlay, a hidden group or a disabled raycaster stops them just
/// as it stops a finger. Taps are queued: they take effect in the next frame's input phase.
class UiTesting {
public:
    struct TapResult {
        bool ok = false;
        std::string error; ///< why nothing was queued
        Vector2 point;     ///< where the tap lands, in screen pixels
    };

    /// An object by path: a root object's name in a loaded scene (oldest scene first, the persistent
    /// scene last), then names below it, joined by '/' ("Canvas/Panel/Button"). An active match is
    /// preferred over an inactive one of the same path. nullptr when there is none.
    [[nodiscard]] static GameObject* FindByPath(std::string_view path);

    /// Queues a press and release at the centre of the object's rectangle on screen.
    static TapResult Tap(std::string_view path);
    /// Queues a press and release at a screen point.
    static void TapAt(Vector2 screenPoint);

    /// The script command "tap": `arguments` is an object path or "x y" in screen pixels. Returns ""
    /// when the tap was queued, else the reason.
    [[nodiscard]] static std::string RunTapCommand(std::string_view arguments);

    /// The object a press at the point would reach now (the topmost raycast hit), or nullptr.
    [[nodiscard]] static GameObject* HitAt(Vector2 screenPoint);
};

} // namespace Engine
