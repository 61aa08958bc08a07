#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"

#include <stdexcept>

namespace Core::Installers {

/// Lets code that no container made build templates with injection from the gameplay scene
/// installed last. Each scene installer makes its scene's context the current one first. Once that
/// scene is gone and no other has replaced it, Instantiate throws instead of using a dead container.
class DIInstantiateWrapper {
public:
    static void SetContext(Engine::SceneContext& context) {
        Current() = Engine::Ref<Engine::SceneContext>(&context);
    }
    /// Forgets the context (tests, the end of the run).
    static void Reset() { Current() = {}; }
    [[nodiscard]] static bool HasContext() { return static_cast<bool>(Current()); }

    /// A copy of the template at the pose under `parent`, injected from the current scene's
    /// container; returns its T (nullptr when the copy has none).
    template <class T>
    static T* Instantiate(const Engine::ObjectTemplate& objectTemplate, Engine::Vector3 position,
                          Engine::Quaternion rotation, Engine::Transform* parent) {
        Engine::SceneContext* context = Current().Get();
        if (context == nullptr) {
            throw std::logic_error("No gameplay scene container to instantiate \"" + objectTemplate.Name() +
                                   "\" from");
        }
        Engine::GameObject* copy = context->Container().Instantiate(objectTemplate, parent);
        copy->GetTransform()->SetPosition(position);
        copy->GetTransform()->SetRotation(rotation);
        return copy->GetComponent<T>();
    }

private:
    static Engine::Ref<Engine::SceneContext>& Current() {
        static Engine::Ref<Engine::SceneContext> context;
        return context;
    }
};

} // namespace Core::Installers
