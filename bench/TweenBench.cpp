/*
 * Times the tween system on endless tweens, both loose and grouped in sequences. Two benchmarks
 * call the tween manager's update directly after one untimed tick, while the third times the whole
 * runtime tick, so comparing it with the loose pass shows what the rest of a frame adds.
 */
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <string>

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int TweenCount = 200;

// 200 transforms, each with an endless tween, so every pass moves all of them.
void MakeLooseTweens() {
    for (int i = 0; i < TweenCount; ++i) {
        Transform* t = GameObject::Create("Tweened " + std::to_string(i))->GetTransform();
        // The durations run from 0.5 s to 2.49 s in steps of 0.01 s, so the tweens drift apart
        // instead of all turning round in the same pass.
        Tweens::LocalMove(t, {1.0f + i, 2.0f, 3.0f}, 0.5f + 0.01f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// The same 200 tweens, grouped ten to a sequence.
void MakeSequencedTweens() {
    // Makes 20 sequences of ten objects, and each object adds both a scale and a move to its
    // sequence. The object number is s * 10 + i, so sequence 3 holds numbers 30 to 39.
    for (int s = 0; s < TweenCount / 10; ++s) {
        Sequence sequence = Tweens::NewSequence();
        for (int i = 0; i < 10; ++i) {
            Transform* t = GameObject::Create("Sequenced " + std::to_string(s * 10 + i))->GetTransform();
            sequence.Join(Tweens::Scale(t, 1.5f, 0.4f).SetEase(Ease::OutBack));
            sequence.Append(Tweens::LocalMoveY(t, 2.0f, 0.2f));
        }
        sequence.SetLoops(-1, LoopType::Restart);
    }
}

} // namespace

static void BM_TweenPass_200Tweens(benchmark::State& state) {
    Runtime runtime;
    MakeLooseTweens();
    runtime.Tick();
    for (auto _ : state) {
        runtime.GetTweenManager().Update();
    }
    // Read after the loop; since the tweens loop without end, none should have finished however
    // many iterations ran.
    state.counters["tweens"] = static_cast<double>(runtime.GetTweenManager().ActiveCount());
}
BENCHMARK(BM_TweenPass_200Tweens)->Unit(benchmark::kMicrosecond);

static void BM_TweenPass_200TweensInSequences(benchmark::State& state) {
    Runtime runtime;
    MakeSequencedTweens();
    runtime.Tick();
    for (auto _ : state) {
        runtime.GetTweenManager().Update();
    }
}
BENCHMARK(BM_TweenPass_200TweensInSequences)->Unit(benchmark::kMicrosecond);

static void BM_Frame_200Tweens(benchmark::State& state) {
    Runtime runtime;
    MakeLooseTweens();
    for (auto _ : state) {
        runtime.Tick();
    }
}
BENCHMARK(BM_Frame_200Tweens)->Unit(benchmark::kMicrosecond);
