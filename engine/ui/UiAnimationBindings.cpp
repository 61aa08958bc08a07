/*
 * Connects property names to typed getter and setter pairs, so that animation code can drive UI
 * components by name without including their headers. Each registration gives the component type,
 * the value type, the name and the two member functions. The names are what clips refer to, so
 * changing a string here breaks the clips that use it.
 */
#include "engine/ui/UiAnimationBindings.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UiAnimationBindings::Register() {
    AnimationBindings::RegisterProperty<RectTransform, Vector2>(
        "anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    AnimationBindings::RegisterProperty<RectTransform, Vector2>("sizeDelta", &RectTransform::SizeDelta,
                                                                &RectTransform::SetSizeDelta);
    AnimationBindings::RegisterProperty<RectTransform, Vector2>("anchorMin", &RectTransform::AnchorMin,
                                                                &RectTransform::SetAnchorMin);
    AnimationBindings::RegisterProperty<RectTransform, Vector2>("anchorMax", &RectTransform::AnchorMax,
                                                                &RectTransform::SetAnchorMax);
    AnimationBindings::RegisterProperty<RectTransform, Vector2>("pivot", &RectTransform::Pivot,
                                                                &RectTransform::SetPivot);
    // Registered on the base class Graphic, whose accessors the derived graphics share.
    AnimationBindings::RegisterProperty<Graphic, Color>("color", &Graphic::GetColor, &Graphic::SetColor);
    // Alpha and fill amount are single floats, unlike the vectors and colour above.
    AnimationBindings::RegisterProperty<CanvasGroup, float>("alpha", &CanvasGroup::Alpha,
                                                            &CanvasGroup::SetAlpha);
    AnimationBindings::RegisterProperty<Image, float>("fillAmount", &Image::FillAmount,
                                                      &Image::SetFillAmount);
}

} // namespace Engine
