/*
 * Passes each hit reported by a followed Entity to one message sender as text. Construct looks up
 * both senders; after that Start, or a caller before it, sets the owner, subscribes to its damage
 * event and copies one sender pointer. The copy is taken once, so the senders have to be in place
 * before InitDefault or InitArenaPlayer runs.
 */
#include "game/gameplay/entities/attack/DamageApplyNotifier.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/AppliedDamage.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/attack/IMessageSender.h"

namespace Core::Entities {

void DamageApplyNotifier::Construct(Engine::DiContainer& container) {
    _disappearingText = container.TryResolve<IMessageSender>(DisappearingTextId);
    _messageParticleSystem = container.TryResolve<IMessageSender>(MessageParticleSystemId);
}

void DamageApplyNotifier::Start() {
    // An owner given before Start wins: the lookup on this object and the authored sender kind are
    // then ignored.
    if (_owner.Get() != nullptr) {
        return;
    }
    if (auto* entity = GetGameObject()->GetComponent<Entity>()) {
        if (_senderKind == Sender::ArenaPlayer) {
            InitArenaPlayer(*entity);
        } else {
            InitDefault(*entity);
        }
    }
}

void DamageApplyNotifier::Init(Entity& owner) {
    _owner = Engine::Ref<Entity>(&owner);
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // resets it.
    _damageApplied = owner.DamageApplied().Subscribe(
        [this](const AppliedDamage& damage) { ShowMessageWithDamage(damage); });
}

void DamageApplyNotifier::InitDefault(Entity& owner) {
    Init(owner);
    _messageSender = _disappearingText;
}

void DamageApplyNotifier::InitArenaPlayer(Entity& owner) {
    Init(owner);
    _messageSender = _messageParticleSystem;
}

Entity* DamageApplyNotifier::Owner() const {
    return _owner.Get();
}

void DamageApplyNotifier::ShowMessageWithDamage(const AppliedDamage& damage) {
    if (_messageSender == nullptr) {
        return;
    }
    _messageSender->ShowMessage(std::to_string(damage.Damage), GetTransform()->Position() + _offset, _color,
                                _letterSize);
}

void DamageApplyNotifier::OnDestroy() {
    _damageApplied.Reset();
}

} // namespace Core::Entities
