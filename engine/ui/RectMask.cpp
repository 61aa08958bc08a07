/*
 * Lets one mask per object claim the _rectMask slot of its RectTransform: the first to awake takes
 * it, and a mask being destroyed clears the slot only while it holds it.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

Rect RectMask::ScreenClipRect() const {
    RectTransform* rt = RectTransform::Of(GetGameObject());
    return rt != nullptr ? rt->GetScreenRect() : Rect{};
}

void RectMask::Awake() {
    if (RectTransform* rt = RectTransform::Of(GetGameObject()); rt != nullptr && rt->_rectMask == nullptr) {
        rt->_rectMask = this;
    }
}

void RectMask::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(GetGameObject()); rt != nullptr && rt->_rectMask == this) {
        rt->_rectMask = nullptr;
    }
}

} // namespace Engine
