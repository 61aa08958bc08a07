/*
 * Measures and places children in a row or column, one axis at a time. CalculateLayoutInput
 * combines the children's sizes into totals for the group, and SetLayout divides the group's
 * actual size among the children from those totals, so the totals of an axis must be calculated
 * before it is placed. Both use the child list and sizes left by Measure, and _measuredAxis tells
 * which axis these belong to.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {
float SizeOn(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    bool control = axis == 0 ? _controlWidth : _controlHeight;
    bool expand = axis == 0 ? _expandWidth : _expandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutRebuilder::GetLayoutSizes(child, axis);
    } else {
        float size = SizeOn(child->GetRect().Size(), axis);
        // With minimum and preferred size equal, an uncontrolled child neither shrinks nor grows
        // in the sums below.
        sizes = {size, size, 0.0f};
    }
    if (expand) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::Measure(int axis) {
    _children = LayoutChildren();
    _childSizes.clear();
    for (RectTransform* child : _children) {
        _childSizes.push_back(ChildSizes(child, axis));
    }
    _measuredAxis = axis;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    RectOffset padding = Padding();
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True on the axis at right angles to the stacking: a column is across on axis 0 and along on
    // axis 1, a row the other way round.
    bool across = _vertical != (axis == 1);
    LayoutSizes total{combinedPadding, combinedPadding, 0.0f};
    Measure(axis);
    const auto& children = _children;
    for (const LayoutSizes& s : _childSizes) {
        if (across) {
            total.min = std::max(total.min, s.min + combinedPadding);
            total.preferred = std::max(total.preferred, s.preferred + combinedPadding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + _spacing;
            total.preferred += std::max(s.min, s.preferred) + _spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a spacing after each child, one too many. Three children of 50 with spacing 10
    // and no padding come to 180, then 170.
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = GetRectTransform();
    if (self == nullptr) {
        return;
    }
    RectOffset padding = Padding();
    float size = SizeOn(self->GetRect().Size(), axis);
    bool control = axis == 0 ? _controlWidth : _controlHeight;
    bool across = _vertical != (axis == 1);
    float alignment =
        axis == 0 ? HorizontalFraction(ChildAlignment()) : VerticalFractionFromTop(ChildAlignment());
    // One cache serves both axes, so sizes measured for the other axis must not be used here.
    if (_measuredAxis != axis) {
        Measure(axis);
    }
    _measuredAxis = -1; // the next placement measures afresh unless a calculation precedes it
    const auto& children = _children;

    if (across) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            const LayoutSizes& s = _childSizes[i];
            // A child with a flexible share fills the inner size; another stops at its preferred
            // size. With 100 inside, minimum 20 and preferred 60, the slot is 100 or 60.
            float required =
                std::clamp(inner, s.min, s.flexible > 0.0f ? std::max(s.min, size) : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float childSize = SizeOn(child->GetRect().Size(), axis);
                // The child keeps its size and is aligned within its slot: 40 in a slot of 100 at
                // alignment 0.5 moves by 30.
                SetChildAlongAxis(child, axis, start + (required - childSize) * alignment, childSize);
            }
        }
        return;
    }

    LayoutSizes total = TotalSizes(axis);
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0.0f;
    float minToPreferred = 1.0f;
    // The totals include padding and spacing, so they compare directly with the group's full size.
    // At size 300, preferred 200 and flexible 2, each flexible unit gets 50. At size 150, minimum
    // 100 and preferred 200, children stand halfway between minimum and preferred. Below the
    // minimum the factor stays 0 and the children run past the group's end.
    float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible <= 0.0f) {
            position =
                StartOffset(axis, total.preferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else {
            flexibleShare = surplus / total.flexible;
        }
    } else if (total.preferred > total.min) {
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const LayoutSizes& s = _childSizes[i];
        // With space left over the factor is 1, so flexible growth starts from the preferred size;
        // when space is short the share is 0.
        float childSize = Mathf::LerpUnclamped(s.min, std::max(s.min, s.preferred), minToPreferred) +
                          s.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            float own = SizeOn(child->GetRect().Size(), axis);
            SetChildAlongAxis(child, axis, position + (childSize - own) * alignment, own);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still uses
        // up its expanded share.
        position += childSize + _spacing;
    }
}

} // namespace Engine
