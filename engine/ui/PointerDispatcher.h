#pragma once

#include "engine/core/Input.h"
#include "engine/ui/UiDrawList.h"

#include <optional>

namespace Engine {

class GameObject;

/// Turns the single pointer's down, move and up events into UI events: enter and exit, down, up,
/// click, begin-drag, drag and end-drag, and the selection. Each event raycasts the canvases as they
/// are at that moment, and goes to the nearest handler above the topmost hit (see PointerHandlers.h).
///
/// A click needs down and up on the same handler. A press becomes a drag once the pointer moves
/// `DragThreshold` pixels from where it went down; if the drag goes to another object than the one
/// pressed, that one gets its up at once and no click. The pointer counts as lifted after an up, as a
/// finger would: the objects under it get their exit, and the next move or down enters them again.
class PointerDispatcher {
public:
    /// Delivers the pointer events applied this frame (Input::FrameEvents), in order. The frame
    /// calls it in its input phase; consecutive moves are delivered as one.
    static void ProcessFrame();
    /// Delivers one event now; other kinds of input event are ignored.
    static void Process(const InputEvent& event);

    /// The object selected by the last press on a selectable, or nullptr.
    [[nodiscard]] static GameObject* SelectedObject();
    /// Selects an object (nullptr for none), with deselect and select notifications.
    static void SetSelectedObject(GameObject* object);
    /// The topmost object under the pointer at its last event, or nullptr (also once lifted).
    [[nodiscard]] static GameObject* HoveredObject();
    /// True while the pointer is down.
    [[nodiscard]] static bool IsPressed();

    /// In screen pixels; 10 by default.
    [[nodiscard]] static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// What a press at the point would hit now, from a fresh snapshot of the canvases.
    [[nodiscard]] static std::optional<UiRaycastHit> RaycastTop(Vector2 screenPoint);

    /// Forgets the press, hover and selection (a new runtime starts).
    static void Reset();
};

} // namespace Engine
