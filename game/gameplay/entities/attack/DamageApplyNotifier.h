#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/gameplay/entities/Entity.h"

#include <string>

namespace Core::Entities {

class IMessageSender;
struct AppliedDamage;

/// Turns a fighter's hits into floating damage numbers: the damage asked (not the health
/// removed), above the fighter, through one of the two senders the scene offers.
///
/// The senders are found in the container under these ids: the scene's rising text and the
/// application's particle text.
class DamageApplyNotifier final : public Engine::Component {
public:
    static constexpr const char* DisappearingTextId = "DisappearingText";
    static constexpr const char* MessageParticleSystemId = "MessageParticleSystem";

    /// Which sender a fighter's template picks when the fighter does not initialise it itself.
    enum class Sender { Default, ArenaPlayer };

    /// Follows `owner`'s DamageApplied (a second call moves to the new owner).
    void Init(Entity& owner);
    /// Init, then the rising text shows the numbers.
    void InitDefault(Entity& owner);
    /// Init, then the particle text shows the numbers.
    void InitArenaPlayer(Entity& owner);

    void ShowMessageWithDamage(const AppliedDamage& damage);

    /// Authoring: the sender picked at start for the Entity on this object, when nothing called
    /// Init before.
    void SetSender(Sender sender) { _senderKind = sender; }
    void SetOffset(Engine::Vector3 offset) { _offset = offset; }
    void SetColor(Engine::Color color) { _color = color; }
    void SetLetterSize(float size) { _letterSize = size; }
    /// The senders, as injection would set them.
    void SetSenders(IMessageSender* disappearingText, IMessageSender* messageParticleSystem) {
        _disappearingText = disappearingText;
        _messageParticleSystem = messageParticleSystem;
    }

    [[nodiscard]] IMessageSender* CurrentSender() const { return _messageSender; }
    [[nodiscard]] Entity* Owner() const;

protected:
    void Construct(Engine::DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Vector3 _offset{0, 1, 0};
    Engine::Color _color = Engine::Color::White();
    float _letterSize = 5.0f;
    IMessageSender* _messageParticleSystem = nullptr;
    IMessageSender* _disappearingText = nullptr;
    IMessageSender* _messageSender = nullptr;
    Engine::Ref<Entity> _owner;
    Engine::Subscription _damageApplied;
    Sender _senderKind = Sender::Default;
};

} // namespace Core::Entities
