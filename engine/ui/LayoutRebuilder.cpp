/*
 * Keeps a static list of enabled groups and fitters and runs their layout. A pass copies the list
 * into entries tagged with hierarchy depth, sorts them, then measures and places one axis
 * completely before the next. GetLayoutSizes merges what an object's group, graphic and element
 * ask for, so its answer for a group depends on totals the bottom-up step has stored. The list
 * holds plain pointers, so a controller must be unregistered before it is destroyed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct Controller {
    Component* component;
    LayoutGroup* group; // one of these two is set
    ContentSizeFitter* fitter;
};

std::vector<Controller>& Registry() {
    static std::vector<Controller> controllers;
    return controllers;
}

struct Entry {
    Controller controller;
    int depth;
};

// Both walks use one sorted order. With a fitter F and group G on a parent and a group C on its
// child, the entries become F, G, C: the reverse walk measures C, then G, then lets F size the
// object, and the forward walk runs F, G, C to place.
void Run(std::vector<Entry>& entries) {
    // Parents before children; on one object the fitter sizes it before its group places children.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) {
            return a.depth < b.depth;
        }
        return a.controller.fitter != nullptr && b.controller.fitter == nullptr;
    });
    // Widths are placed before heights are measured, so a vertical calculation can rely on the
    // width set in this pass.
    for (int axis = 0; axis < 2; ++axis) {
        // Bottom-up, a fitter also sizes its object as soon as its own content is known, so a parent
        // group that reads its children's sizes sees the fitted size in this same pass.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!it->controller.component->IsActiveAndEnabled()) {
                continue;
            }
            if (it->controller.group != nullptr) {
                it->controller.group->CalculateLayoutInput(axis);
            } else {
                it->controller.fitter->SetLayout(axis);
            }
        }
        for (Entry& entry : entries) {
            if (!entry.controller.component->IsActiveAndEnabled()) {
                continue; // a controller switched off by an earlier step of this pass
            }
            if (entry.controller.fitter != nullptr) {
                entry.controller.fitter->SetLayout(axis);
            } else {
                entry.controller.group->SetLayout(axis);
            }
        }
    }
}

int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* o = object->Parent(); o != nullptr; o = o->Parent()) {
        ++depth;
    }
    return depth;
}

// Returns a copy, so a controller that registers or unregisters while the pass runs can't
// invalidate the walk. A null root applies no hierarchy filter.
std::vector<Entry> Collect(const RectTransform* root) {
    std::vector<Entry> entries;
    entries.reserve(Registry().size());
    for (const Controller& c : Registry()) {
        GameObject* object = c.component->GetGameObject();
        if (RectTransform::Of(object) == nullptr) {
            continue;
        }
        if (root != nullptr && !object->GetTransform()->IsChildOf(root)) {
            continue;
        }
        entries.push_back({c, Depth(object)});
    }
    return entries;
}

} // namespace

void LayoutRebuilder::RunLayoutPass() {
    std::vector<Entry> entries = Collect(nullptr);
    Run(entries);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root == nullptr) {
        return;
    }
    std::vector<Entry> entries = Collect(root);
    Run(entries);
}

// Later sources refine earlier ones. If the group gives min 50 and preferred 80, the graphic
// prefers 100 and the element sets only min 120, preferred goes 80, 100 and finally 120, because
// min raises it at the end.
LayoutSizes LayoutRebuilder::GetLayoutSizes(const RectTransform* rect, int axis) {
    LayoutSizes sizes;
    if (LayoutGroup* group = rect->GetLayoutGroup(); group != nullptr && group->IsActiveAndEnabled()) {
        sizes = group->TotalSizes(axis);
    }
    if (Graphic* graphic = rect->GetGraphic(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        if (auto preferred = graphic->PreferredSize()) {
            sizes.preferred = std::max(sizes.preferred, axis == 0 ? preferred->x : preferred->y);
        }
    }
    if (LayoutElement* element = rect->GetLayoutElement();
        element != nullptr && element->IsActiveAndEnabled()) {
        auto pick = [axis](Vector2 v) { return axis == 0 ? v.x : v.y; };
        // Zero counts as set, so an element can bring a size down to nothing.
        if (float v = pick(element->MinSize()); v >= 0.0f) {
            sizes.min = v;
        }
        if (float v = pick(element->PreferredSize()); v >= 0.0f) {
            sizes.preferred = v;
        }
        if (float v = pick(element->FlexibleSize()); v >= 0.0f) {
            sizes.flexible = v;
        }
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// The component pointer is the key, so registering twice keeps a single entry; a component that is
// neither kind is taken out again.
void LayoutRebuilder::Register(Component* controller) {
    auto& registry = Registry();
    for (const Controller& c : registry) {
        if (c.component == controller) {
            return;
        }
    }
    registry.push_back(
        {controller, dynamic_cast<LayoutGroup*>(controller), dynamic_cast<ContentSizeFitter*>(controller)});
    if (registry.back().group == nullptr && registry.back().fitter == nullptr) {
        registry.pop_back();
    }
}

void LayoutRebuilder::Unregister(Component* controller) {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [controller](const Controller& c) { return c.component == controller; }),
                   registry.end());
}

void LayoutRebuilder::Reset() {
    Registry().clear();
}

} // namespace Engine
