/*
 * Finds the button controller on the component's own object and destroys it, which clears the
 * place for AddButton's new one.
 */
#include "game/ui/extensions/ComponentExtensions.h"

namespace UI::Extensions {

void ComponentExtensions::DestructButton(Engine::Component& component) {
    if (auto* button = component.GetGameObject()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>()) {
        Engine::Object::DestroyImmediate(button);
    }
}

} // namespace UI::Extensions
