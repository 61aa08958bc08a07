#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A selectable that raises OnClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on each click. `OnClick.Clear()` removes every listener; `SubscribeForever` adds one
    /// for the button's lifetime, `Subscribe` one that lasts as long as the returned subscription.
    Event<> OnClick;

    /// Clicks the button from code: raises OnClick when it is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace Engine
