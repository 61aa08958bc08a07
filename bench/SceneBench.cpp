// Target: loading and then unloading a scene of 1,000 objects takes at most 2 ms.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Measures a full load and unload of a registered scene, with one frame ticked for each half. The
// builder is registered once under a name, and each iteration requests the scene, ticks, checks
// it, requests the unload and ticks again. The checks stop the run at the first failure, so a
// scene that never appeared cannot pass as a fast result.
constexpr int GroupCount = 100;
constexpr int ChildrenPerGroup = 9; // 100 roots and 900 children: 1,000 objects

class Marker : public Engine::Component {
protected:
    void Update() override { ++_frames; }

private:
    int _frames = 0;
};

void BuildArena(Engine::Scene& scene) {
    for (int group = 0; group < GroupCount; ++group) {
        Engine::GameObject* root = Engine::GameObject::Create("Group", scene);
        root->AddComponent<Marker>();
        for (int child = 0; child < ChildrenPerGroup; ++child) {
            // Parenting to the root's transform keeps the items out of the scene's root count,
            // which is why the load check expects 100 and not 1,000.
            Engine::GameObject::Create("Item", root->GetTransform())->AddComponent<Marker>();
        }
    }
}

void BM_LoadAndUnload1000ObjectScene(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::SceneManager& scenes = runtime.Scenes();
    scenes.Register("Arena", BuildArena);
    for (auto _ : state) {
        // Each operation completes in the scene phase of the next frame.
        scenes.LoadSceneAsync("Arena");
        runtime.Tick();
        Engine::Scene* scene = scenes.GetSceneByName("Arena");
        if (scene == nullptr || scene->RootCount() != GroupCount) {
            state.SkipWithError("the scene did not load");
            break;
        }
        scenes.UnloadSceneAsync("Arena");
        runtime.Tick();
        // The count must be back at zero so that the next iteration loads into the same empty
        // state.
        if (scenes.SceneCount() != 0) {
            state.SkipWithError("the scene did not unload");
            break;
        }
    }
    state.counters["objects"] = GroupCount * (1 + ChildrenPerGroup);
}
BENCHMARK(BM_LoadAndUnload1000ObjectScene)->Unit(benchmark::kMicrosecond);

} // namespace
