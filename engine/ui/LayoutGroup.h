#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class RectTransform;

/// Sizes an object asks of layout, along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// Base of components that place their children. The layout pass calls the two steps per axis,
/// horizontal first: inputs bottom-up (children before parents), then placement top-down.
/// Children that are inactive, have no RectTransform or ignore layout are left alone.
class LayoutGroup : public Component {
public:
    [[nodiscard]] RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset padding) { _padding = padding; }
    [[nodiscard]] TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    /// What the group asks for along `axis` (0 horizontal, 1 vertical), from its last calculation.
    [[nodiscard]] LayoutSizes TotalSizes(int axis) const { return _totals[axis]; }

    /// Computes TotalSizes along `axis` from the children.
    virtual void CalculateLayoutInput(int axis) = 0;
    /// Places and sizes the children along `axis` inside this object's rectangle.
    virtual void SetLayout(int axis) = 0;

    [[nodiscard]] RectTransform* GetRectTransform() const;
    /// The children the group places, in order.
    [[nodiscard]] std::vector<RectTransform*> LayoutChildren() const;

protected:
    LayoutGroup() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetTotals(int axis, LayoutSizes sizes) { _totals[axis] = sizes; }
    /// Where content of `requiredSpace` (padding excluded) starts along `axis`, measured from the
    /// left or the top edge, following the child alignment.
    [[nodiscard]] float StartOffset(int axis, float requiredSpace) const;
    /// Anchors `child` to the top-left, `position` from the left or top edge, sized `size`.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    LayoutSizes _totals[2];
};

} // namespace Engine
