#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <unordered_map>

namespace Tools {

/// Sits on a trigger volume and reports the colliders entering, staying in and leaving it, with
/// how long each one has stayed (in fixed steps of game time).
class Trigger : public Engine::Component {
public:
    Engine::Event<Engine::Collider*> OnEnter;
    Engine::Event<Engine::Collider*> OnStay;
    Engine::Event<Engine::Collider*> OnExit;

    /// Seconds the collider has stayed inside; 0 for one that is not inside.
    [[nodiscard]] float GetStayingTimeFor(Engine::Collider* collider) const;
    /// Restarts a collider's staying time from 0; nothing for one that is not inside.
    void ClearStayingTimeFor(Engine::Collider* collider);

protected:
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    // Colliders serve only as keys here; nothing is reached through them.
    std::unordered_map<Engine::Collider*, float> _stayingTimeMap;
};

} // namespace Tools
