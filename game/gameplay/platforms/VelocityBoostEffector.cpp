/*
 * Trigger callbacks keep a list of the bodies on the strip, and the physics step pushes whatever
 * that list holds. The config feeds both the push and the scrolling of the view.
 */
#include "game/gameplay/platforms/VelocityBoostEffector.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"

#include <algorithm>

namespace Core::Environment {

void VelocityBoostEffector::SetConfig(const Configs::Environment::MovementBoosterConfig& config) {
    _config = config;
    _boostVelocity = _config.BoostSpeed;
    if (VelocityBoostEffectorView* view = _view.Get()) {
        // A BoostSpeed of 6 gives a push of 6 and an offset speed of 3.
        view->SetOffsetSpeed(_config.BoostSpeed * 0.5f);
    }
}

void VelocityBoostEffector::Awake() {
    // Applies the stored config again, so a view set after SetConfig still gets its speed.
    SetConfig(_config);
}

std::vector<Engine::Rigidbody*> VelocityBoostEffector::Contacts() const {
    std::vector<Engine::Rigidbody*> bodies;
    for (const Engine::Ref<Engine::Rigidbody>& contact : _contacts) {
        if (Engine::Rigidbody* body = contact.Get()) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

void VelocityBoostEffector::OnTriggerEnter(Engine::Collider* other) {
    Engine::Rigidbody* body = other != nullptr ? other->AttachedRigidbody() : nullptr;
    if (body == nullptr) {
        return;
    }
    // A body with several colliders can enter more than once; one entry keeps it to one push per
    // step.
    if (std::find(_contacts.begin(), _contacts.end(), body) == _contacts.end()) {
        _contacts.emplace_back(body);
    }
}

void VelocityBoostEffector::OnTriggerExit(Engine::Collider* other) {
    Engine::Rigidbody* body = other != nullptr ? other->AttachedRigidbody() : nullptr;
    std::erase_if(_contacts, [body](const Engine::Ref<Engine::Rigidbody>& contact) {
        // Destroyed bodies are swept out on the way, even when the leaving collider has no body.
        return contact.Get() == nullptr || contact.Get() == body;
    });
}

void VelocityBoostEffector::FixedUpdate() {
    if (VelocityBoostEffectorView* view = _view.Get()) {
        // Handed on before the early return, so the view stops too.
        view->SetPause(_isPause);
    }
    if (_isPause) {
        return;
    }
    const Engine::Vector3 push = GetTransform()->Forward() * _boostVelocity;
    for (Engine::Rigidbody* body : Contacts()) {
        body->AddForce(push, Engine::ForceMode::VelocityChange);
    }
}

} // namespace Core::Environment
