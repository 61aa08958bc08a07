#pragma once

#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace Engine {

/// Places the children in a row or a column, `Spacing` apart.
///
/// A child's size along an axis is its current size unless the group controls that axis; then it is
/// the child's preferred size, shrunk towards its minimum when space is short and grown by its
/// flexible share when space is left. Force-expand gives every child a flexible share of at least 1:
/// a controlled child grows, an uncontrolled one keeps its size and is aligned within its share.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    [[nodiscard]] float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    [[nodiscard]] bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { _controlWidth = value; }
    [[nodiscard]] bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { _controlHeight = value; }
    [[nodiscard]] bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value) { _expandWidth = value; }
    [[nodiscard]] bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value) { _expandHeight = value; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    [[nodiscard]] LayoutSizes ChildSizes(RectTransform* child, int axis) const;
    /// The children and their sizes along `axis`, measured by the last CalculateLayoutInput of that
    /// axis when the placement follows it directly (as in the layout pass), else measured now.
    void Measure(int axis);

    bool _vertical;
    std::vector<RectTransform*> _children;
    std::vector<LayoutSizes> _childSizes;
    int _measuredAxis = -1;
    float _spacing = 0.0f;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

} // namespace Engine
