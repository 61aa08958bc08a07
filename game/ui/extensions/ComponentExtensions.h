#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/ui/buttons/ButtonControllerBase.h"

#include <functional>
#include <type_traits>

namespace UI::Extensions {

/// Swaps the kind of in-house button on a scene object (the hero and stat-upgrade buttons change
/// kind with their state).
class ComponentExtensions {
public:
    /// Destroys the object's ButtonControllerBase at once (not at the end of the frame); nothing
    /// when it has none.
    static void DestructButton(Engine::Component& component);
    static void DestructButtonOnItSelf(Engine::Component& component) { DestructButton(component); }

    /// Replaces the object's button with a new T without a selection transition, clicking `handle`.
    template <class T>
    static T* AddButton(Engine::Component& component, std::function<void()> handle) {
        static_assert(std::is_base_of_v<Orvelle::Core::Ui::ButtonControllerBase, T>);
        DestructButton(component);
        T* button = component.GetGameObject()->AddComponent<T>();
        button->SetTransition(Engine::Selectable::Transition::None);
        button->Init(std::move(handle));
        return button;
    }
};

} // namespace UI::Extensions
