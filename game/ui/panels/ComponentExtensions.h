#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/buttons/ButtonControllerBase.h"

#include <functional>
#include <utility>

namespace UI::Panels {

/// Swapping the kind of in-house button on one object at run time (money button, ad button).
class ComponentExtensions {
public:
    /// Destroys the object's in-house button component at once (its memory lives to the end of the
    /// frame, so a click being dispatched by it finishes safely); nothing when there is none.
    static void DestructButton(Engine::Component& component) {
        if (auto* button =
                component.GetGameObject()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>()) {
            Engine::Object::DestroyImmediate(button);
        }
    }

    /// DestructButton, then a new button of kind T with no selection transition, initialised with
    /// `handle` as its click.
    template <class T>
    static T* AddButton(Engine::Component& component, std::function<void()> handle) {
        DestructButton(component);
        T* button = component.GetGameObject()->AddComponent<T>();
        button->SetTransition(Engine::Selectable::Transition::None);
        button->Init(std::move(handle));
        return button;
    }
};

} // namespace UI::Panels
