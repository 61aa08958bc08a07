#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/tools/Trigger.h"

namespace Core::Environment {

/// The door to the boss on platforms that have one. It hides its own object when it wakes; once
/// revealed, the hero stepping into its trigger raises OnPlayerEnter (rivals and other bodies do
/// not).
class BossDoor : public Engine::Component {
public:
    Engine::Event<> OnPlayerEnter;

    /// The trigger it listens to; by default the first one on its object or below.
    void SetTrigger(Tools::Trigger* trigger) { _trigger = trigger; }
    /// Shows the door; nothing when it shows already.
    void Reveal();
    [[nodiscard]] bool IsRevealed() const;

protected:
    void Awake() override;
    void OnDestroy() override { _entered.Reset(); }

private:
    void OnTriggerEntered(Engine::Collider* collider);

    Engine::Ref<Tools::Trigger> _trigger;
    Engine::Subscription _entered;
};

} // namespace Core::Environment
