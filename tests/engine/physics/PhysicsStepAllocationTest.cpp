#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class StayCounter : public Component {
public:
    int stays = 0;

protected:
    void OnTriggerStay(Collider*) override { ++stays; }
};

// Without PhysicsTest's step counter: this counts the step's own allocations, not a listener's.
using PhysicsStepAllocationTest = Orvelle::Testing::EngineTest;

} // namespace

// Pick-ups that sit in each other's triggers hear a stay every step; those steps cost no memory.
TEST_F(PhysicsStepAllocationTest, StepsWhereTriggersStayAllocateNothing) {
    std::vector<StayCounter*> counters;
    for (int i = 0; i < 6; ++i) {
        GameObject* object = GameObject::Create("pick-up " + std::to_string(i));
        object->GetTransform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetTrigger(true);
        object->AddComponent<Rigidbody>();
        counters.push_back(object->AddComponent<StayCounter>());
    }
    PhysicsWorld& world = runtime->GetPhysicsWorld();
    world.Step(0.02f); // the enters
    world.Step(0.02f); // the first stays size the lists
    const int before = counters[0]->stays;
    {
        Orvelle::Testing::AllocationCounter allocations;
        for (int step = 0; step < 3; ++step) {
            world.Step(0.02f);
        }
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(counters[0]->stays - before, 3) << "neighbour 1 stays in each step";
    EXPECT_EQ(world.ContactCount(), 5u);
}
