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
