/*
 * Keeps the boss door hidden until Reveal, and turns trigger entries into OnPlayerEnter after
 * filtering out everything but the hero. Revealed or not is read from the object's own active
 * flag, so there is no second state to keep in step.
 */
#include "game/gameplay/platforms/BossDoor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"

namespace Core::Environment {

void BossDoor::Awake() {
    // A trigger given through SetTrigger before waking is kept.
    if (!_trigger) {
        _trigger = GetComponentInChildren<Tools::Trigger>(true);
    }
    if (Tools::Trigger* trigger = _trigger.Get()) {
        _entered =
            trigger->OnEnter.Subscribe([this](Engine::Collider* collider) { OnTriggerEntered(collider); });
    }
    GetGameObject()->SetActive(false);
}

void BossDoor::Reveal() {
    GetGameObject()->SetActive(true);
}

bool BossDoor::IsRevealed() const {
    return GetGameObject()->ActiveSelf();
}

void BossDoor::OnTriggerEntered(Engine::Collider* collider) {
    if (collider == nullptr) {
        return;
    }
    Engine::GameObject* object = collider->GetGameObject();
    // Searching the parents lets a collider on a child of the hero's object count too.
    if (object->GetComponentInParent<Entities::Player::EquippingPlayer>() != nullptr) {
        OnPlayerEnter.Raise();
    }
}

} // namespace Core::Environment
