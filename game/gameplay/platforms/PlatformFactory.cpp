/*
 * Instantiates the template and hands back the platform component found on the copy, so the caller
 * gets either a usable platform or an exception.
 */
#include "game/gameplay/platforms/PlatformFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"

#include <stdexcept>

namespace Core::Environment {

EquippingPlatformBase* PlatformFactory::Spawn(Engine::Transform* parent) const {
    Engine::DiContainer& container = Engine::DiContainer::Application();
    Engine::GameObject* copy =
        container.Resolve<Engine::ObjectTemplates>().Instantiate(_template, parent, container);
    auto* platform = copy->GetComponent<EquippingPlatformBase>();
    if (platform == nullptr) {
        // The copy already exists under the parent here, so it is destroyed before the throw to
        // keep a failed spawn out of the scene.
        Engine::Object::Destroy(copy);
        throw std::logic_error("The platform template \"" + _template + "\" has no EquippingPlatformBase");
    }
    return platform;
}

} // namespace Core::Environment
