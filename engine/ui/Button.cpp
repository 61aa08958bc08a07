/*
 * Pointer clicks go through Press, so both routes share its checks.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

} // namespace Engine
