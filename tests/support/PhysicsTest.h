/*
 * Lets a test place colliders, advance the simulation by a set number of physics steps and compare
 * the contact callbacks as text. The fixture holds both the step count and the list of lines;
 * loggers attached through Log append to that one list, so its order is the order in which the
 * hooks ran across objects. SetUp has to run before Steps, because the count moves only through
 * the subscription made there.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// Writes every contact callback its object hears as "<object>.<Hook> <other object>".
class ContactLog : public Engine::Component {
public:
    // Keeps a pointer to the caller's list, so the list must outlive this component.
    explicit ContactLog(std::vector<std::string>& lines) : _lines(&lines) {}

    /// The last collision this object heard of.
    Engine::Collision lastCollision;

protected:
    void OnTriggerEnter(Engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& c) override { Heard("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Heard("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Heard("CollisionExit", c); }

private:
    void Add(const char* hook, Engine::Collider* other) {
        // A hook on "Ball" touching "Zone" gives "Ball.TriggerEnter Zone"; other is dereferenced,
        // so it must not be null.
        _lines->push_back(GetGameObject()->Name() + "." + hook + " " + other->GetGameObject()->Name());
    }
    void Heard(const char* hook, const Engine::Collision& collision) {
        // Enter, stay and exit all overwrite this copy, while trigger hooks leave it alone.
        lastCollision = collision;
        Add(hook, collision.collider);
    }
    std::vector<std::string>* _lines;
};

/// A headless runtime whose physics steps tests count, with builders for shapes.
class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _stepCounter = runtime->GetPhysicsWorld().StepCompleted.Subscribe([this] { ++steps; });
    }

    /// Runs frames until `count` more physics steps have been taken.
    void Steps(int count) {
        // The target is relative to steps already taken: with 3 counted and a count of 2, it is 5.
        const int target = steps + count;
        runtime->RunUntil([&] { return steps >= target; });
        // The loop stops at or past the target, so this catches a frame that took too many steps.
        // A failed ASSERT returns from Steps only, and the test body carries on.
        ASSERT_EQ(steps, target);
    }

    static Engine::GameObject* Sphere(const std::string& name, Engine::Vector3 at, float radius,
                                      bool trigger = false) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        auto* collider = object->AddComponent<Engine::SphereCollider>();
        collider->SetRadius(radius);
        collider->SetTrigger(trigger);
        return object;
    }
    static Engine::GameObject* Box(const std::string& name, Engine::Vector3 at, Engine::Vector3 size,
                                   float yawDegrees = 0.0f) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        object->GetTransform()->SetEulerAngles({0.0f, yawDegrees, 0.0f});
        // No Rigidbody is added here, nor in Sphere; a test that needs a body adds it to the
        // returned object.
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    /// An upright capsule 2 m tall, 0.5 m in radius, with a body: a character.
    static Engine::GameObject* Character(const std::string& name, Engine::Vector3 at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<Engine::CapsuleCollider>();
        object->AddComponent<Engine::Rigidbody>();
        return object;
    }
    void Log(Engine::GameObject* object) { object->AddComponent<ContactLog>(lines); }

    int steps = 0;
    std::vector<std::string> lines;

private:
    Engine::Subscription _stepCounter;
};

} // namespace Orvelle::Testing
