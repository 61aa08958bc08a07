#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int BodyCount = 50;
constexpr int ColliderCount = 300;
constexpr float HalfWidth = 20.0f;

/// A walled 40 × 40 platform with 50 characters (a capsule and a pick-up sphere each) and pick-up
/// triggers scattered over it until there are 300 colliders in all.
std::vector<Rigidbody*> BuildArena() {
    const Vector3 walls[][2] = {{{HalfWidth + 0.5f, 0, 0}, {1, 3, 2 * HalfWidth + 2}},
                                {{-HalfWidth - 0.5f, 0, 0}, {1, 3, 2 * HalfWidth + 2}},
                                {{0, 0, HalfWidth + 0.5f}, {2 * HalfWidth + 2, 3, 1}},
                                {{0, 0, -HalfWidth - 0.5f}, {2 * HalfWidth + 2, 3, 1}}};
    for (const auto& wall : walls) {
        GameObject* object = GameObject::Create("wall");
        object->GetTransform()->SetPosition(wall[0]);
        object->AddComponent<BoxCollider>()->SetSize(wall[1]);
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < BodyCount; ++i) {
        GameObject* character = GameObject::Create("character " + std::to_string(i));
        character->GetTransform()->SetPosition({-18.0f + 4.0f * (i % 10), 1, -16.0f + 8.0f * (i / 10)});
        character->AddComponent<CapsuleCollider>();
        bodies.push_back(character->AddComponent<Rigidbody>());
        GameObject* pickUp = GameObject::Create("pick-up", character->GetTransform());
        pickUp->GetTransform()->SetLocalPosition({0, 0.5f, 0});
        auto* sphere = pickUp->AddComponent<SphereCollider>();
        sphere->SetTrigger(true);
        sphere->SetRadius(1.5f);
    }
    const int coins = ColliderCount - 4 - 2 * BodyCount;
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = GameObject::Create("coin " + std::to_string(i));
        coin->GetTransform()->SetPosition(
            {-19.0f + 38.0f * ((i * 37) % coins) / coins, 0.2f, -19.0f + 38.0f * ((i * 61) % coins) / coins});
        auto* sphere = coin->AddComponent<SphereCollider>();
        sphere->SetTrigger(true);
        sphere->SetRadius(0.3f);
    }
    return bodies;
}

/// Every body walks at 5 m/s, each its own way, turning a little each second.
void SetCourse(const std::vector<Rigidbody*>& bodies, int second) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        float angle = 0.7f * static_cast<float>(i) + 0.9f * static_cast<float>(second);
        bodies[i]->SetVelocity({5.0f * std::sin(angle), 0, 5.0f * std::cos(angle)});
    }
}

} // namespace

static void BM_PhysicsStep_300Colliders50Bodies(benchmark::State& state) {
    Runtime runtime;
    std::vector<Rigidbody*> bodies = BuildArena();
    PhysicsWorld& world = runtime.GetPhysicsWorld();
    int step = 0;
    for (auto _ : state) {
        if (step % 50 == 0) {
            SetCourse(bodies, step / 50);
        }
        world.Step(0.02f);
        ++step;
    }
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_PhysicsStep_300Colliders50Bodies)->Unit(benchmark::kMicrosecond);

namespace {

constexpr int TriggerCount = 200;

/// Counts what a trigger hears, so the figure below can be checked against the same events.
class TriggerCounter : public Component {
public:
    static inline long enters = 0;
    static inline long stays = 0;
    static inline long exits = 0;

protected:
    void OnTriggerEnter(Collider*) override { ++enters; }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider*) override { ++exits; }
};

} // namespace

// Target: a step over 200 moving sphere triggers (pick-ups drifting on a 20 × 10 grid, a body each,
// neighbours overlapping on and off) takes at most 15 µs, with the same enters, stays and exits.
static void BM_PhysicsStep_200MovingSphereTriggers(benchmark::State& state) {
    Runtime runtime;
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < TriggerCount; ++i) {
        GameObject* object = GameObject::Create("trigger " + std::to_string(i));
        object->GetTransform()->SetPosition(
            {1.0f * static_cast<float>(i % 20), 0, 1.0f * static_cast<float>(i / 20)});
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetTrigger(true);
        sphere->SetRadius(0.45f);
        object->AddComponent<TriggerCounter>();
        bodies.push_back(object->AddComponent<Rigidbody>());
    }
    PhysicsWorld& world = runtime.GetPhysicsWorld();
    TriggerCounter::enters = TriggerCounter::stays = TriggerCounter::exits = 0;
    int step = 0;
    for (auto _ : state) {
        // Each drifts on its own small circle, a turn every 100 steps.
        if (step % 10 == 0) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                float angle = 0.0628f * static_cast<float>(step) + 0.9f * static_cast<float>(i);
                bodies[i]->SetVelocity({2.0f * std::cos(angle), 0, 2.0f * std::sin(angle)});
            }
        }
        world.Step(0.02f);
        ++step;
    }
    // A fixed number of steps, so these totals are the same from run to run and build to build.
    state.counters["enters"] = static_cast<double>(TriggerCounter::enters);
    state.counters["stays"] = static_cast<double>(TriggerCounter::stays);
    state.counters["exits"] = static_cast<double>(TriggerCounter::exits);
}
BENCHMARK(BM_PhysicsStep_200MovingSphereTriggers)->Unit(benchmark::kMicrosecond)->Iterations(20000);
