/*
 * Resizes the object along one axis to the minimum or preferred size that LayoutRebuilder reports,
 * staying registered there while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? _horizontal : _vertical;
    RectTransform* rt = RectTransform::Of(GetGameObject());
    if (mode == FitMode::Unconstrained || rt == nullptr) {
        return;
    }
    LayoutSizes sizes = LayoutRebuilder::GetLayoutSizes(rt, axis);
    // Unconstrained has already returned, leaving that axis's size untouched, so whatever is not
    // MinSize here is PreferredSize.
    float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

} // namespace Engine
