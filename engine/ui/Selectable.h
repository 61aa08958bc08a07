#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Base of UI controls that react to the pointer with a visual state.
///
/// The state is, in priority order: disabled (not interactable, or a canvas group above forbids
/// interaction), pressed (the pointer is down on it and over it), selected (the last selectable
/// pressed), highlighted (the pointer is over it), normal. Each change of state calls
/// DoStateTransition; the colour-tint transition tints the target graphic at once. Disabling a
/// selectable clears its state and, when it is the selected object, the selection.
///
/// Subclasses that override OnEnable or OnDisable call these versions too.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// Interactable, and every canvas group above allows interaction.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Transition GetTransition() const { return _transition; }
    /// Switching to None leaves the target's tint as it is.
    void SetTransition(Transition transition);
    [[nodiscard]] const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    /// The graphic the colour tint applies to; the graphic on the same object unless set.
    [[nodiscard]] Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    [[nodiscard]] SelectionState CurrentSelectionState() const { return _state; }

    /// Re-reads the canvas groups above (they call this when their interactable switch changes).
    void OnCanvasGroupChanged() { Evaluate(false); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Called on every change of state, and with `instant` when the selectable is enabled. The base
    /// applies the colour tint; overrides that want it call this version first.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    [[nodiscard]] SelectionState ComputeState() const;
    void Evaluate(bool force);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    SelectionState _state = SelectionState::Normal;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
};

} // namespace Engine
