#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

namespace Core::Environment {

class CollectableResource;

/// Sits on an object with a sphere trigger and reports every money pick-up that enters it.
class CollectableResourcesTrigger : public Engine::Component {
public:
    /// Raised with the pick-up whose collider entered the sphere.
    Engine::Event<CollectableResource*> ResourceDetected;

    /// The sphere's radius; 0 without a sphere.
    [[nodiscard]] float Radius() const;
    /// The sphere it reads; by default the first sphere collider on its own object.
    void SetSphereCollider(Engine::SphereCollider* sphereCollider) { _sphereCollider = sphereCollider; }

protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    Engine::Ref<Engine::SphereCollider> _sphereCollider;
};

} // namespace Core::Environment
