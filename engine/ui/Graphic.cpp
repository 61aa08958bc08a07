/*
 * Ties a graphic to the rectangle and the canvas it is drawn with. Awake claims the rectangle's
 * one graphic slot and OnDestroy gives it back; a graphic that finds no rectangle, or a slot
 * already taken, logs an error and claims nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    // A disabled canvas is passed over, so the search goes on to an enabled one further up.
    for (const GameObject* o = GetGameObject(); o != nullptr; o = o->Parent()) {
        RectTransform* rt = RectTransform::Of(o);
        if (rt != nullptr && rt->GetCanvas() != nullptr && rt->GetCanvas()->Enabled()) {
            return rt->GetCanvas();
        }
    }
    return nullptr;
}

void Graphic::Awake() {
    RectTransform* rt = GetRectTransform();
    std::string kind = ShortTypeName(typeid(*this));
    if (rt == nullptr) {
        Debug::LogError(
            kind + " on '" + GetGameObject()->Name() +
            "' needs a RectTransform: create the object with GameObject::CreateWith<RectTransform>");
        return;
    }
    if (rt->_graphic != nullptr && rt->_graphic != this) {
        Debug::LogError(kind + " on '" + GetGameObject()->Name() + "': the object already has a graphic (" +
                        ShortTypeName(typeid(*rt->_graphic)) + "); this one is not drawn");
        return;
    }
    rt->_graphic = this;
}

void Graphic::OnDestroy() {
    // A graphic refused in Awake must not empty the slot that another one holds.
    if (RectTransform* rt = GetRectTransform(); rt != nullptr && rt->_graphic == this) {
        rt->_graphic = nullptr;
    }
}

} // namespace Engine
