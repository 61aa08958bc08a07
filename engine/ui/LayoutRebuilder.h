#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

class Component;
class RectTransform;

/// The layout pass: every enabled layout group and content size fitter on an active object, each
/// frame after LateUpdate. Horizontal first, then vertical; per axis, inputs bottom-up (a fitter
/// sizing its object right after that object's group is measured), then placement top-down (a
/// fitter again before the group on the same object), so nested fitted groups settle in one pass.
class LayoutRebuilder {
public:
    static void RunLayoutPass();
    /// Runs the pass now for the groups and fitters on `root` and below it.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    /// The sizes `rect` asks of layout along `axis`: from its enabled layout group, its graphic's
    /// preferred size and its LayoutElement (which wins where set). Preferred is never below min.
    [[nodiscard]] static LayoutSizes GetLayoutSizes(const RectTransform* rect, int axis);

    // Enabled groups and fitters register themselves.
    static void Register(Component* controller);
    static void Unregister(Component* controller);
    static void Reset();
};

} // namespace Engine
