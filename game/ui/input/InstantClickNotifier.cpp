/*
 * Turns a press straight into a click, ignoring the pointer data.
 */
#include "game/ui/input/InstantClickNotifier.h"

namespace UI::Input {

void InstantClickNotifier::OnPointerDown(Engine::PointerEventData&) {
    _clicked.Raise();
}

} // namespace UI::Input
