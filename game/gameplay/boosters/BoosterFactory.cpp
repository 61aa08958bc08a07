/*
 * Turns a template name into a booster in the scene. Spawn looks the template up in the
 * application container, instantiates it under the stored parent, then places it and hands back
 * its BoosterObject. Callers must handle null, which BoostersProvider answers by returning the
 * spawn point to its cooldown.
 */
#include "game/gameplay/boosters/BoosterFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/boosters/BoosterObject.h"

namespace Core::Boosters {

BoosterObject* BoosterFactory::Spawn(Engine::Vector3 position) const {
    const auto* templates = Engine::DiContainer::Application().TryResolve<Engine::ObjectTemplates>();
    if (templates == nullptr || !templates->Contains(_boosterObject)) {
        Engine::Debug::LogWarning("No booster template \"" + _boosterObject + "\"");
        return nullptr;
    }
    Engine::GameObject* object = Engine::Instantiate(templates->Get(_boosterObject), _parent);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(Engine::Quaternion::Identity());
    auto* booster = object->GetComponent<BoosterObject>();
    if (booster == nullptr) {
        Engine::Debug::LogWarning("The booster template \"" + _boosterObject + "\" has no BoosterObject");
        // Without this the copy would stay in the scene with nobody holding it, since the caller
        // only gets null.
        Engine::Object::Destroy(object);
    }
    return booster;
}

} // namespace Core::Boosters
