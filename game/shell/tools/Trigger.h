#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace Tools {

/// Sits on a trigger volume and reports the colliders entering, staying in and leaving it, with
/// how long each one has stayed (in fixed steps of game time). A collider destroyed inside gets no
/// exit; its record is dropped with it, so nothing else ever takes over its staying time.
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
    struct Stay {
        Engine::Ref<Engine::Collider> collider;
        float seconds = 0.0f;
    };

    /// The live record of `collider`, or nullptr.
    [[nodiscard]] const Stay* Find(const Engine::Collider* collider) const;
    Stay* Find(const Engine::Collider* collider);
    /// The record of `collider`, made at 0 when there is none; drops the records of destroyed ones.
    Stay& Record(Engine::Collider* collider);

    std::vector<Stay> _stayingTimes;
};

} // namespace Tools
