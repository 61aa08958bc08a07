/*
 * Folds the settings of nested groups into one state for an object, and tells the selectables
 * below when a change may affect them. Evaluate gathers groups on the way up, then applies Combine
 * from the top down. Changes to interactable and ignore-parent are announced at once, while alpha
 * and raycast blocking are just stored until the next Evaluate. Awake and OnDestroy keep the
 * pointer in the RectTransform that Evaluate reads in place of a component lookup.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <cmath>
#include <vector>

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) {
        return;
    }
    _interactable = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) {
        return;
    }
    _ignoreParentGroups = value;
    NotifySelectables();
}

CanvasGroup::State CanvasGroup::Combine(State parent) const {
    if (_ignoreParentGroups) {
        return {_alpha, _interactable, _blocksRaycasts};
    }
    // An alpha of 0.5 under a parent's 0.5 gives 0.25; a flag that is false above stays false
    // here.
    return {parent.alpha * _alpha, parent.interactable && _interactable,
            parent.blocksRaycasts && _blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Evaluate(const GameObject* object) {
    // Walk up collecting groups nearest first, then fold from the top down so ignore-parent works.
    std::vector<const CanvasGroup*> chain;
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        RectTransform* rt = RectTransform::Of(o);
        CanvasGroup* group = rt != nullptr ? rt->GetCanvasGroup() : o->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) {
            continue;
        }
        chain.push_back(group);
        // Combine drops the parent state here, so groups further up cannot matter. A disabled
        // group was skipped earlier, so its flag does not end the walk.
        if (group->_ignoreParentGroups) {
            break;
        }
    }
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        state = (*it)->Combine(state);
    }
    return state;
}

void CanvasGroup::Awake() {
    // The first group to claim the slot keeps it, and only that group clears it in OnDestroy.
    if (RectTransform* rt = RectTransform::Of(GetGameObject());
        rt != nullptr && rt->_canvasGroup == nullptr) {
        rt->_canvasGroup = this;
    }
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(GetGameObject()); rt != nullptr && rt->_canvasGroup == this) {
        rt->_canvasGroup = nullptr;
    }
}

void CanvasGroup::NotifySelectables() {
    GameObject* object = GetGameObject();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    for (Selectable* selectable : object->GetComponentsInChildren<Selectable>()) {
        selectable->OnCanvasGroupChanged();
    }
}

} // namespace Engine
