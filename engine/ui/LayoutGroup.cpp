/*
 * Holds what concrete layout groups share: claiming the object's layout slot, joining the layout
 * pass while enabled, choosing the children to place, and turning an alignment into a start
 * position. The pass works from the list that OnEnable and OnDisable maintain, while size queries
 * reach the group through its RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* LayoutGroup::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    GameObject* self = GetGameObject();
    children.reserve(self->ChildCount());
    for (size_t i = 0; i < self->ChildCount(); ++i) {
        GameObject* child = self->Child(i);
        RectTransform* rt = RectTransform::Of(child);
        if (rt == nullptr || !child->ActiveInHierarchy()) {
            continue;
        }
        LayoutElement* element = rt->GetLayoutElement();
        // A disabled element's ignore flag doesn't count, so its child is placed like the others.
        if (element != nullptr && element->Enabled() && element->IgnoreLayout()) {
            continue;
        }
        children.push_back(rt);
    }
    return children;
}

// Needs a RectTransform on the object; the layout pass skips groups without one. Width 200 with 10
// of padding on each side and 100 of content leaves a surplus of 80, and a fraction of 0.5 starts
// the content at 10 + 40 = 50. Oversized content makes the surplus negative.
float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    RectTransform* rt = GetRectTransform();
    float available = axis == 0 ? rt->GetRect().width : rt->GetRect().height;
    float padding = axis == 0 ? _padding.Horizontal() : _padding.Vertical();
    float surplus = available - (requiredSpace + padding);
    float alignment =
        axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
    return (axis == 0 ? _padding.left : _padding.top) + surplus * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         position, size);
}

void LayoutGroup::Awake() {
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && rt->_layoutGroup == nullptr) {
        rt->_layoutGroup = this;
    }
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(this);
}
void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void LayoutGroup::OnDestroy() {
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && rt->_layoutGroup == this) {
        rt->_layoutGroup = nullptr;
    }
}

} // namespace Engine
