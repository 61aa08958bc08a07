/*
 * Keeps a list of detected objects in step with what a derived sensor's Collect finds. While
 * enabled, the sensor refreshes after each completed physics step. Refresh compares the new finds
 * with the old list, stores the result, and only then raises the events, so handlers read the
 * updated list.
 */
#include "engine/sensors/Sensor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {

bool Sensor::IsDetected(const GameObject* object) const {
    return object != nullptr && std::any_of(_detected.begin(), _detected.end(),
                                            [object](const Ref<GameObject>& r) { return r == object; });
}

GameObject* Sensor::DetectedObjectOf(const Collider& collider) const {
    PhysicsWorld& world = PhysicsWorld::Current();
    Rigidbody* body = world.BodyOf(collider);
    GameObject* object = body != nullptr ? body->GetGameObject() : collider.GetGameObject();
    if (object == GetGameObject()) {
        return nullptr;
    }
    Rigidbody* ownBody = world.BodyOf(GetGameObject());
    // Covers a sensor on a different object from its body's. The null test matters: without it,
    // two objects with no body would match as sharing one.
    if (ownBody != nullptr && ownBody == body) {
        return nullptr;
    }
    return object;
}

void Sensor::Refresh() {
    std::vector<GameObject*> found;
    if (PhysicsWorld::Exists()) {
        Collect(found);
    }
    auto isFound = [&found](const GameObject* object) {
        return std::find(found.begin(), found.end(), object) != found.end();
    };

    std::vector<Ref<GameObject>> next;
    std::vector<Ref<GameObject>> lost;
    std::vector<Ref<GameObject>> added;
    for (const Ref<GameObject>& entry : _detected) {
        GameObject* object = entry.Get();
        // Destroyed objects drop out here and reach neither list, so no ObjectLost is raised for
        // them.
        if (object == nullptr) {
            continue;
        }
        (isFound(object) ? next : lost).push_back(entry);
    }
    for (GameObject* object : found) {
        // Collect may append null, as DetectedObjectOf returns it for the sensor's own colliders.
        if (object == nullptr) {
            continue;
        }
        // Searching `next` rather than the old list also drops repeats, such as two colliders of
        // one body.
        auto known = std::find_if(next.begin(), next.end(),
                                  [object](const Ref<GameObject>& r) { return r == object; });
        if (known == next.end()) {
            next.emplace_back(object);
            added.emplace_back(object);
        }
    }
    _detected = std::move(next);

    // The loops walk local lists, so a handler that calls Refresh does not disturb them.
    for (const Ref<GameObject>& entry : lost) {
        if (GameObject* object = entry.Get()) {
            ObjectLost.Raise(object);
        }
    }
    for (const Ref<GameObject>& entry : added) {
        // A handler of an earlier event may have destroyed it, or refreshed the list again.
        if (GameObject* object = entry.Get(); object != nullptr && IsDetected(object)) {
            ObjectDetected.Raise(object);
        }
    }
    Refreshed.Raise();
}

void Sensor::OnEnable() {
    if (PhysicsWorld::Exists()) {
        _stepSubscription = PhysicsWorld::Current().StepCompleted.Subscribe([this] { Refresh(); });
    }
}

void Sensor::OnDisable() {
    // Unsubscribing comes first, so no later physics step refills the cleared list.
    _stepSubscription.Reset();
    _detected.clear();
    Refreshed.Raise();
}

} // namespace Engine
