/*
 * Measures one animation pass over 200 rigs that share a two-layer controller. SwingClip makes the
 * looping clips, MakeController joins them into states and transitions, and MakeRigs builds the
 * bone trees and sets the speed that picks each rig's state. The benchmark warms the rigs up
 * through the runtime, then times Animator::UpdateAll directly, so the rest of a frame stays out
 * of the figure. Event handlers add to one shared step count.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Json.h"

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// The benchmark's name repeats this number, so change both together.
constexpr int RigCount = 200;

// Ten bones, as a humanoid of primitives has them.
const std::vector<std::string> Bones = {"Body",
                                        "Body/Head",
                                        "Body/LeftArm",
                                        "Body/RightArm",
                                        "Body/LeftArm/LeftHand",
                                        "Body/RightArm/RightHand",
                                        "Body/Back",
                                        "LeftLeg",
                                        "RightLeg",
                                        "Body/Head/Hat"};

std::shared_ptr<AnimationClip> SwingClip(std::string name, float length,
                                         const std::vector<std::string>& bones, const char* property,
                                         float amplitude) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, WrapMode::Loop);
    for (size_t i = 0; i < bones.size(); ++i) {
        // Neighbouring bones swing in opposite directions: at amplitude 4, bone 0 goes -4, 4, -4
        // while bone 1 goes 4, -4, 4. The first and last keys are equal, so the loop closes
        // without a jump.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        clip->SetCurve(
            bones[i], property,
            AnimationCurve({Keyframe(0.0f, -amplitude * sign), Keyframe(length * 0.5f, amplitude * sign),
                            Keyframe(length, -amplitude * sign)}));
    }
    // One event in mid-swing, at 0.3 s for the 0.6 s Run clip, puts event dispatch into the
    // measured work.
    clip->AddEvent(length * 0.5f, "OnStep");
    return clip;
}

// Base layer: idle and run on "Speed", every bone moving; upper layer at half weight swinging the
// arms and hands on another channel, so both layers blend on every rig.
std::shared_ptr<const AnimatorController> MakeController() {
    std::vector<std::shared_ptr<AnimationClip>> clips = {
        SwingClip("Idle", 2.0f, Bones, "localEulerAngles.x", 4.0f),
        SwingClip("Run", 0.6f, Bones, "localEulerAngles.x", 35.0f),
        SwingClip("Arms", 1.0f, {Bones[2], Bones[3], Bones[4], Bones[5]}, "localEulerAngles.z", 20.0f),
    };
    // Index 1 is Run, so the order of the list above matters. The keys span that clip's 0.6 s and
    // lift the body by 0.1 halfway.
    clips[1]->SetCurve("Body", "localPosition.y", AnimationCurve({{0.0f, 1.0f}, {0.3f, 1.1f}, {0.6f, 1.0f}}));
    auto data = Json::FromText<AnimatorControllerData>(R"({
      "parameters": [{"name": "Speed", "type": "Float"}],
      "layers": [
        {"name": "Base", "states": [
          {"name": "Idle", "clip": "Idle", "transitions": [
            {"to": "Run", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]},
          {"name": "Run", "clip": "Run", "transitions": [
            {"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]}]},
        {"name": "Upper", "weight": 0.5, "states": [{"name": "Arms", "clip": "Arms"}]}]})");
    // The lookup borrows the local clip list, so it is valid only until this function returns. A
    // name that matches no clip gives null.
    return AnimatorController::Create("Bench", data,
                                      [&](std::string_view name) -> std::shared_ptr<const AnimationClip> {
                                          for (const auto& clip : clips) {
                                              if (clip->Name() == name) {
                                                  return clip;
                                              }
                                          }
                                          return nullptr;
                                      });
}

// The event handlers hold a reference to this object, so it has to stay in place for as long as
// they can fire.
struct Rigs {
    std::vector<Animator*> animators;
    std::vector<Subscription> steps;
    int stepCount = 0;
};

void MakeRigs(Rigs& rigs) {
    auto controller = MakeController();
    for (int r = 0; r < RigCount; ++r) {
        GameObject* root = GameObject::Create("Rig " + std::to_string(r));
        for (const std::string& path : Bones) {
            // Splits a path into parent and bone name: "Body/LeftArm/LeftHand" looks up
            // "Body/LeftArm" and creates "LeftHand" under it. A path without a slash goes straight
            // under the root. Parents therefore have to come before their children in Bones.
            const auto slash = path.rfind('/');
            Transform* parent = slash == std::string::npos
                                    ? root->GetTransform()
                                    : root->GetTransform()->Find(path.substr(0, slash));
            GameObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
        }
        auto* animator = root->AddComponent<Animator>();
        animator->SetController(controller);
        // Half the rigs run; the others stand breathing.
        animator->SetFloat("Speed", r % 2 == 0 ? 3.0f : 0.0f);
        rigs.steps.push_back(animator->AddEventHandler("OnStep", *root, [&rigs] { ++rigs.stepCount; }));
        rigs.animators.push_back(animator);
    }
}

} // namespace

static void BM_AnimatorPass_200Rigs(benchmark::State& state) {
    Runtime runtime;
    Rigs rigs;
    MakeRigs(rigs);
    runtime.RunFrames(30); // past the cross-fades into Run
    int frame = 0;
    for (auto _ : state) {
        // Every few frames one rig changes its mind, so transitions and fades stay in the mix.
        if (++frame % 4 == 0) {
            // The rigs take turns: frame 4 picks rig 1, frame 8 rig 2, and frame 800 wraps round
            // to rig 0.
            Animator* animator = rigs.animators[static_cast<size_t>(frame / 4) % rigs.animators.size()];
            // The two values lie on either side of the controller's 0.1 threshold, so each switch
            // meets the condition for leaving the current state: 3 drops to 0 and sends Run to
            // Idle.
            animator->SetFloat("Speed", animator->GetFloat("Speed") > 0.1f ? 0.0f : 3.0f);
        }
        Animator::UpdateAll(1.0f / 60.0f);
    }
    state.counters["rigs"] = RigCount;
    // Uses the count the handlers built up, so the compiler cannot treat it as unneeded.
    benchmark::DoNotOptimize(rigs.stepCount);
}
BENCHMARK(BM_AnimatorPass_200Rigs)->Unit(benchmark::kMicrosecond);
