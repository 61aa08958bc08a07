#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/money/CounterBackpack.h"
#include "game/shell/tools/Trigger.h"

namespace Core::Environment {

/// Hides the hero's money counter while money flows at a buy point and shows it again when the hero
/// leaves or the sale completes. It remembers the counter of the hero that entered; any buyer's
/// payment (a rival's too) hides it.
class BackpackCounterTrigger {
public:
    explicit BackpackCounterTrigger(Tools::Trigger& trigger) : _trigger(&trigger) {}

    void Init();
    /// A payment tick: hides the remembered counter once per visit.
    void ProcessStayTrigger();
    /// The sale is complete: shows the remembered counter and forgets it.
    void ShowLast();
    void Dispose() { _subscriptions.Clear(); }

    [[nodiscard]] bool InProcess() const { return _inProcess; }

private:
    void OnEnter(Engine::Collider* collider);
    void OnExit(Engine::Collider* collider);

    Engine::Ref<Tools::Trigger> _trigger;
    Engine::Ref<CounterBackpack> _counterBackpack;
    Engine::SubscriptionBag _subscriptions;
    bool _inProcess = false;
};

} // namespace Core::Environment
