/*
 * Ties a trigger's enter and exit events to the money counter of the player inside. Entering
 * stores the counter, the first payment tick hides it, and a finished sale or an exit shows it and
 * drops the reference. Init has to run first, since without its subscriptions no counter is ever
 * stored.
 */
#include "game/gameplay/pedestals/BackpackCounterTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"

namespace Core::Environment {

namespace {
Entities::Player::EquippingPlayer* PlayerOf(Engine::Collider* collider) {
    return collider != nullptr
               ? collider->GetGameObject()->GetComponentInParent<Entities::Player::EquippingPlayer>()
               : nullptr;
}
} // namespace

void BackpackCounterTrigger::Init() {
    Tools::Trigger* trigger = _trigger.Get();
    if (trigger == nullptr) {
        return;
    }
    _subscriptions += trigger->OnEnter.Subscribe([this](Engine::Collider* collider) { OnEnter(collider); });
    _subscriptions += trigger->OnExit.Subscribe([this](Engine::Collider* collider) { OnExit(collider); });
}

void BackpackCounterTrigger::OnEnter(Engine::Collider* collider) {
    if (Entities::Player::EquippingPlayer* player = PlayerOf(collider)) {
        _counterBackpack = player->CounterBackpack();
    }
}

void BackpackCounterTrigger::ProcessStayTrigger() {
    // The flag is set only when there is a counter to hide, so a tick that finds none does not use
    // up the visit's single hide.
    if (CounterBackpack* counter = _counterBackpack.Get(); counter != nullptr && !_inProcess) {
        counter->Hide();
        _inProcess = true;
    }
}

void BackpackCounterTrigger::ShowLast() {
    if (CounterBackpack* counter = _counterBackpack.Get()) {
        counter->Show();
    }
    _counterBackpack = nullptr;
}

void BackpackCounterTrigger::OnExit(Engine::Collider* collider) {
    // Colliders without a player are ignored, or their leaving would bring the counter back while
    // the hero is still paying.
    if (PlayerOf(collider) == nullptr) {
        return;
    }
    if (CounterBackpack* counter = _counterBackpack.Get()) {
        counter->Show();
    }
    _counterBackpack = nullptr;
    _inProcess = false;
}

} // namespace Core::Environment
