#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;
class Graphic;

/// What a pointer handler is told. Positions are screen pixels (origin bottom-left, y up). The
/// object pointers are valid during the call only.
struct PointerEventData {
    Vector2 position;
    /// Movement since the previous pointer event.
    Vector2 delta;
    /// Where the current press started.
    Vector2 pressPosition;
    /// The object under the pointer now (the topmost raycast hit), or nullptr.
    GameObject* hitObject = nullptr;
    Graphic* hitGraphic = nullptr;
    /// The object that took the press (its down handler, else its click handler), or nullptr.
    GameObject* pressObject = nullptr;
    /// The object that receives drag events of this press, or nullptr.
    GameObject* dragObject = nullptr;
    bool dragging = false;
    /// False once the press turned into a drag of another object: no click will follow.
    bool eligibleForClick = false;
};

} // namespace Engine
