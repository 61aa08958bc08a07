/*
 * Turns pointer, selection and interactability changes into one visual state. The event handlers
 * only record flags and call Evaluate, which derives the state from them through ComputeState and
 * calls DoStateTransition when it changed or when forced. The selected object itself belongs to
 * PointerDispatcher; `_hasSelection` mirrors it through OnSelect and OnDeselect, and OnEnable
 * reads it again.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerDispatcher.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) {
        return;
    }
    _interactable = value;
    // The switch is already off at this point, so a deselect callback arriving during this call
    // computes Disabled and not a passing Normal or Highlighted.
    if (!value && PointerDispatcher::SelectedObject() == GetGameObject()) {
        PointerDispatcher::SetSelectedObject(nullptr);
    }
    Evaluate(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Evaluate(GetGameObject()).interactable;
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // Forced because the state itself has not changed, yet the new transition must still paint it.
    Evaluate(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    if (_transition == Transition::ColorTint) {
        Evaluate(true);
    }
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    if (_transition == Transition::ColorTint) {
        Evaluate(true);
    }
}

Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // Both flags are needed: sliding off while holding drops the pressed look, and sliding back on
    // restores it, since `_pointerDown` stays set until the pointer goes up.
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Evaluate(bool force) {
    // While inactive, the flags still change but the state does not; OnEnable catches up.
    if (!IsActiveAndEnabled()) {
        return;
    }
    SelectionState state = ComputeState();
    if (state == _state && !force) {
        return;
    }
    // Stored before the call so that an override reading CurrentSelectionState sees the new state.
    _state = state;
    DoStateTransition(state, force);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (_transition != Transition::ColorTint) {
        return;
    }
    if (_targetGraphic.Get() == nullptr) {
        _targetGraphic = GetGameObject()->GetComponent<Graphic>(); // a graphic added after the selectable
    }
    Graphic* target = _targetGraphic.Get();
    // Without a graphic there is nothing to tint, but the caller has already recorded the state.
    // The lookup above runs again at the next transition.
    if (target == nullptr) {
        return;
    }
    Color tint;
    switch (state) {
    case SelectionState::Normal:
        tint = _colors.normalColor;
        break;
    case SelectionState::Highlighted:
        tint = _colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = _colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = _colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = _colors.disabledColor;
        break;
    }
    target->SetTintColor(tint * _colors.colorMultiplier);
}

void Selectable::Awake() {
    if (_targetGraphic.Get() == nullptr) {
        _targetGraphic = GetGameObject()->GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // OnDisable cleared the flag, and the object may have become the selected one since, so the
    // dispatcher is asked.
    if (PointerDispatcher::SelectedObject() == GetGameObject()) {
        _hasSelection = true;
    }
    // Skips Evaluate's comparison so that the graphic gets its tint even when the state is still
    // Normal.
    _state = ComputeState();
    DoStateTransition(_state, true);
}

void Selectable::OnDisable() {
    if (PointerDispatcher::SelectedObject() == GetGameObject()) {
        PointerDispatcher::SetSelectedObject(nullptr);
    }
    // The press and hover flags are dropped so that a later enable does not start from an old
    // pointer position. The state is written directly because Evaluate does nothing on an inactive
    // component.
    _pointerDown = false;
    _pointerInside = false;
    _hasSelection = false;
    _state = SelectionState::Normal;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    // A control that is not interactable cannot take the selection, but the press is still
    // recorded. If it becomes interactable while held, the next Evaluate shows it as pressed.
    if (IsInteractable()) {
        PointerDispatcher::SetSelectedObject(GetGameObject());
    }
    _pointerDown = true;
    Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    _pointerDown = false;
    Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    _pointerInside = true;
    Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    _pointerInside = false;
    Evaluate(false);
}

void Selectable::OnSelect() {
    _hasSelection = true;
    Evaluate(false);
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    Evaluate(false);
}

} // namespace Engine
