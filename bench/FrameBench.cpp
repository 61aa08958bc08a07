// Target: a headless frame over 1,000 active objects, each with a component that overrides Update
// and FixedUpdate, takes at most 50 µs.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ObjectCount = 1000;

// A small, typical per-frame workload: integrate a velocity at the fixed step, count frame time.
class Drifter : public Engine::Component {
public:
    float elapsed = 0.0f;

protected:
    void FixedUpdate() override {
        Engine::Transform* transform = GetTransform();
        transform->SetLocalPosition(transform->LocalPosition() + _velocity * Engine::Time::DeltaTime());
    }
    void Update() override { elapsed += Engine::Time::DeltaTime(); }

private:
    Engine::Vector3 _velocity{0.5f, 0.0f, 0.25f};
};

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Scenes().Register("Field", [](Engine::Scene& scene) {
        for (int i = 0; i < ObjectCount; ++i) {
            Engine::GameObject::Create("Drifter", scene)->AddComponent<Drifter>();
        }
    });
    runtime.Scenes().LoadSceneImmediately("Field");
    runtime.Tick(); // runs every Start, so the measured frames are steady
    if (runtime.GetLifecycle().UpdateListSize() != ObjectCount) {
        state.SkipWithError("the objects did not all reach the update list");
        return;
    }
    for (auto _ : state) {
        runtime.Tick();
    }
    state.counters["objects"] = ObjectCount;
}
BENCHMARK(BM_FrameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// The engine's own cost of a frame with nothing in it, to read the figure above against.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) {
        runtime.Tick();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
