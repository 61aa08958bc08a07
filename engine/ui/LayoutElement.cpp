/*
 * Stores the element in its object's RectTransform; the first to claim the slot keeps it, and
 * destroying a second element leaves that slot untouched.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::Awake() {
    if (RectTransform* rt = RectTransform::Of(GetGameObject());
        rt != nullptr && rt->_layoutElement == nullptr) {
        rt->_layoutElement = this;
    }
}

void LayoutElement::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(GetGameObject()); rt != nullptr && rt->_layoutElement == this) {
        rt->_layoutElement = nullptr;
    }
}

} // namespace Engine
