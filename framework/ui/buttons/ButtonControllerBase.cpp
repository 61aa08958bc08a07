/*
 * Keeps a button at one click listener by clearing the event before each subscription, and
 * switches visibility directly through the object's active flag.
 */
#include "framework/ui/buttons/ButtonControllerBase.h"

#include "engine/core/GameObject.h"

namespace Orvelle::Core::Ui {

void ButtonControllerBase::Init(std::function<void()> onClick) {
    OnClick.Clear();
    OnClick.SubscribeForever([onClick = std::move(onClick)] {
        if (onClick) {
            onClick();
        }
    });
}

void ButtonControllerBase::SetVisible(bool value, bool /*isNeedAnimate*/) {
    GetGameObject()->SetActive(value);
}

} // namespace Orvelle::Core::Ui
