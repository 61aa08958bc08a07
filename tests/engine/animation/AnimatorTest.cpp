/*
 * Checks the animator by its effect on a small rig: which state a layer is in, where the arm ends
 * up, which clip events reach their handlers and what is logged. The fixture builds a controller
 * from a JSON graph and hand-made clips. Setting a parameter moves no state by itself; a later
 * update takes the transition, poses the arm and fires events. Tests tick the whole engine for
 * ordinary frames, or call Animator::UpdateAll with a chosen step where exact times matter. The
 * last tests load clips and controllers from files, broken ones as well as the shipped set.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Allowed error for arm positions. The clips of the fixture hold values at least 1 apart, so this
// cannot confuse two of them.
constexpr float Tolerance = 1e-3f;

// A clip that holds the arm's local x at `x` (and fires `events`).
std::shared_ptr<AnimationClip> HoldClip(std::string name, float length, WrapMode wrap, float x,
                                        std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    // The path is relative to the object that carries the animator, so this reaches the Arm under
    // the Body of the rig.
    clip->SetCurve("Body/Arm", "localPosition.x", AnimationCurve::Constant(0.0f, length, x));
    for (auto& event : events) {
        clip->AddEvent(event.time, event.name);
    }
    return clip;
}

// A clip that moves the arm's local x from 0 to `to` over its length.
std::shared_ptr<AnimationClip> SlideClip(std::string name, float length, WrapMode wrap, float to) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    clip->SetCurve("Body/Arm", "localPosition.x", AnimationCurve::Linear(0.0f, 0.0f, length, to));
    return clip;
}

// Idle (loop) -> Run on Speed, Attack on a trigger with a hit mid-swing, Death from any state.
constexpr const char* HumanoidGraph = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Attack", "type": "Trigger"},
                 {"name": "Death", "type": "Trigger"}, {"name": "Armed", "type": "Bool"}],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": "Idle", "transitions": [
          {"to": "Run", "duration": 0.2, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
          {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
       {"name": "Run", "clip": "Run", "transitions": [
          {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
          {"to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
       {"name": "Attack", "clip": "Dummy_Attack", "transitions": [{"to": "Idle", "exitTime": 1}]},
       {"name": "Death", "clip": "Death"}],
     "anyState": [{"to": "Death", "conditions": [{"parameter": "Death", "mode": "If"}]}]},
    {"name": "Hands", "weight": 0, "defaultState": "Hold",
     "states": [{"name": "Hold", "clip": "Hold"}]}
  ]
})";

// Rig, Body and Arm form one chain with the animator on the rig. Each clip holds the arm at its
// own x (Idle 1, Run 2, Dummy_Attack 3, Death 4, Sword_Attack 5, Hold 11), so reading that one
// number tells which clip is posing the arm, and a value in between shows a blend.
class AnimatorTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = GameObject::Create("Rig");
        GameObject* body = GameObject::Create("Body", rig->GetTransform());
        arm = GameObject::Create("Arm", body->GetTransform());
        clips["Idle"] = HoldClip("Idle", 1.0f, WrapMode::Loop, 1.0f, {{0.5f, "OnStep"}});
        clips["Run"] = HoldClip("Run", 0.5f, WrapMode::Loop, 2.0f);
        clips["Dummy_Attack"] =
            HoldClip("Dummy_Attack", 0.6f, WrapMode::Once, 3.0f, {{0.3f, "OnDamageDealt"}});
        clips["Death"] = HoldClip("Death", 1.0f, WrapMode::Once, 4.0f);
        clips["Hold"] = HoldClip("Hold", 1.0f, WrapMode::Loop, 11.0f);
        // No state of the graph names this clip; it is there for the override test, and differs
        // from Dummy_Attack in pose, length and event so that each can be told apart.
        clips["Sword_Attack"] =
            HoldClip("Sword_Attack", 0.8f, WrapMode::Once, 5.0f, {{0.4f, "OnRangeDamageDealt"}});
        animator = rig->AddComponent<Animator>();
        controller = Build(HumanoidGraph);
        animator->SetController(controller);
        // Subscribed before any tick, so the entries into the default states are recorded too. The
        // name is copied into a string, which keeps the record independent of the info passed in.
        entered = animator->StateEntered.Subscribe([this](const AnimatorStateInfo& info) {
            enters.push_back({std::string(info.shortName), info.length});
        });
    }

    // Parses the graph and resolves its clip names through the `clips` map, giving null for a name
    // that is not there. Tests that need another clip put it into the map before they call this.
    std::shared_ptr<const AnimatorController> Build(const char* json) {
        return AnimatorController::Create(
            "Test", Json::FromText<AnimatorControllerData>(json),
            [this](std::string_view name) -> std::shared_ptr<const AnimationClip> {
                auto found = clips.find(std::string(name));
                return found != clips.end() ? found->second : nullptr;
            });
    }

    // Gives the short name of the state a layer is in, or an empty string while the layer has not
    // entered one, as before the first update.
    std::string State(int layer = 0) const {
        return std::string(animator->GetCurrentAnimatorStateInfo(layer).shortName);
    }
    float ArmX() const { return arm->GetTransform()->LocalPosition().x; }

    struct Entered {
        std::string name;
        float length;
    };

    GameObject* rig = nullptr;
    GameObject* arm = nullptr;
    Animator* animator = nullptr;
    std::shared_ptr<const AnimatorController> controller;
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    std::vector<Entered> enters;
    Subscription entered;
};

// Counts one clip event for as long as it lives.
class HitCounter : public Component {
public:
    int hits = 0;
    void Listen(Animator& animator, std::string name) {
        // Passing the component itself as the receiver ties the handler to its life: once the
        // component is destroyed the animator no longer calls it, so the captured `this` is not
        // used after its end.
        _subscription = animator.AddEventHandler(std::move(name), *this, [this] { ++hits; });
    }

private:
    Subscription _subscription;
};

} // namespace

TEST_F(AnimatorTest, EntersTheDefaultStatesInTheFirstUpdateAndNotifiesNameAndClipLength) {
    EXPECT_EQ(State(), "") << "nothing is entered before the first update";
    Tick();
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(State(1), "Hold");
    // One entry per layer, in layer order: Base enters Idle, then Hands enters Hold. A layer of
    // weight 0 still runs its states and notifies; it just adds nothing to the pose, so the arm
    // stays at 1 and not at 11.
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(enters[0].name, "Idle");
    EXPECT_FLOAT_EQ(enters[0].length, 1.0f);
    EXPECT_EQ(enters[1].name, "Hold");
    EXPECT_NEAR(ArmX(), 1.0f, Tolerance) << "the hands layer has weight 0";

    animator->SetTrigger("Attack");
    Tick();
    ASSERT_EQ(enters.size(), 3u);
    EXPECT_EQ(enters[2].name, "Attack");
    EXPECT_FLOAT_EQ(enters[2].length, 0.6f);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByOneTransitionAndStaysSetUntilThen) {
    Tick();
    animator->SetTrigger("Attack");
    animator->SetTrigger("Attack");
    Tick();
    EXPECT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->GetBool("Attack")) << "the transition used the trigger up";
    // The swing lasts 0.6 s and its way out has exit time 1, the end of the clip, so 0.7 s is
    // enough to be back in Idle.
    runtime->RunSeconds(0.7);
    EXPECT_EQ(State(), "Idle") << "the swing ends at its exit time";
    // A second trigger left over from the double set would start another swing in this extra
    // second, and the count below would be 2.
    runtime->RunSeconds(1.0);
    EXPECT_EQ(State(), "Idle") << "setting the trigger twice swings once";
    int attacks = 0;
    for (const auto& e : enters) {
        attacks += e.name == "Attack";
    }
    EXPECT_EQ(attacks, 1);

    animator->SetTrigger("Death");
    Tick();
    EXPECT_EQ(State(), "Death");
    // Both triggers are set while Death plays. Death has no transitions of its own, and the
    // any-state transition leads to the state already playing, so neither moves the layer.
    animator->SetTrigger("Attack");
    animator->SetTrigger("Death");
    runtime->RunSeconds(1.0);
    EXPECT_EQ(State(), "Death") << "no way out of Death, and any-state never re-enters the state playing";
    EXPECT_TRUE(animator->GetBool("Attack")) << "a trigger no transition can take stays set";
    animator->ResetTrigger("Attack");
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST_F(AnimatorTest, FloatParametersCrossFadeBetweenIdleAndRun) {
    Tick();
    // A hash made from the name addresses the same parameter as the name itself, which the read by
    // name on the next line confirms.
    animator->SetFloat(AnimatorHash("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    Tick();
    EXPECT_EQ(State(), "Run");
    EXPECT_TRUE(animator->IsInTransition(0));
    // Half of the fade gives 1 + 0.5 * (2 - 1) = 1.5. One frame moves the blend by about 0.083, so
    // the 0.05 allowed below would still catch a fade that is a whole frame off.
    Tick(6); // 0.1 s into the 0.2 s fade from 1 to 2
    EXPECT_NEAR(ArmX(), 1.5f, 0.05f);
    // Twelve more ticks are 0.2 s, past the 0.1 s of the fade that was left, so only Run poses the
    // arm.
    Tick(12);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(ArmX(), 2.0f, Tolerance);
    animator->SetFloat("Speed", 0.0f);
    Tick();
    EXPECT_EQ(State(), "Idle");
    EXPECT_NEAR(ArmX(), 1.0f, Tolerance) << "a transition without a duration cuts";
}

// The count must depend on the time covered and not on how it is cut into frames. In the looping
// Idle, 3.2 s passes the event at 0.5, 1.5 and 2.5 s, which makes three hits whether it comes as
// 192 steps or one. Steps of 0.5, 1 and 1 s end right on those same times, where an event could be
// missed or fired twice.
TEST_F(AnimatorTest, AnEventFiresOncePerPassOfAOnceClipAndOncePerLoopWhateverTheFrames) {
    struct Case {
        const char* name;
        const char* trigger; // nullptr: stay in the looping Idle (event at 0.5 of 1 s)
        std::vector<float> frames;
        int expected;
    };
    const Case cases[] = {
        {"once clip, small frames", "Attack", std::vector<float>(60, 1.0f / 60.0f), 1},
        {"once clip, one long frame", "Attack", {5.0f}, 1},
        {"once clip, frame ending on the event", "Attack", {0.15f, 0.15f, 0.15f}, 1},
        {"loop, small frames for 3.2 s", nullptr, std::vector<float>(192, 1.0f / 60.0f), 3},
        {"loop, one frame of 3.2 s", nullptr, {3.2f}, 3},
        {"loop, frames landing on the event", nullptr, {0.5f, 1.0f, 1.0f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case starts the layers afresh, so no state or time carries
        // over from the case before.
        animator->SetController(Build(HumanoidGraph));
        HitCounter* counter = rig->AddComponent<HitCounter>();
        counter->Listen(*animator, c.trigger ? "OnDamageDealt" : "OnStep");
        // An update of zero length enters a state without moving its time, so the steps of the
        // case are counted from exactly 0. A normal tick would already have used up a frame.
        Animator::UpdateAll(0.0f); // enters Idle at time 0
        if (c.trigger) {
            animator->SetTrigger(c.trigger);
            Animator::UpdateAll(0.0f); // enters Attack at time 0
            ASSERT_EQ(State(), "Attack");
            // Once in Idle again, Idle's own step events are not counted here.
        }
        for (float frame : c.frames) {
            Animator::UpdateAll(frame);
        }
        EXPECT_EQ(counter->hits, c.expected);
        // Removed at once, so that this counter is gone before the next case adds its own to the
        // same rig.
        Object::DestroyImmediate(counter);
    }
}

TEST_F(AnimatorTest, LayersCoverTheOnesBelowByTheirWeight) {
    struct Case {
        float weight;
        float expectedX;
    };
    // Idle holds 1 and Hold holds 11, so the arm should be at 1 + weight * 10: a weight of 0.25
    // gives 3.5 and 0.5 gives 6. The last row asks for 7, which is held to 1 and gives 11, not 71.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{0.25f, 3.5f}, Case{0.5f, 6.0f}, Case{1.0f, 11.0f}, Case{7.0f, 11.0f}}) {
        SCOPED_TRACE(c.weight);
        animator->SetLayerWeight(animator->GetLayerIndex("Hands"), c.weight);
        Tick();
        EXPECT_NEAR(ArmX(), c.expectedX, Tolerance);
        EXPECT_LE(animator->GetLayerWeight(1), 1.0f);
    }
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyTheBonesOfItsMask) {
    // Moves Body as well as Arm, so a mask that lets too much through shows up as a Body at 7. The
    // mask names only the arm, and Idle has no curve for Body, so Body must keep its 0.
    auto both = std::make_shared<AnimationClip>("Both", 1.0f, WrapMode::Loop);
    both->SetCurve("Body", "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 7.0f));
    both->SetCurve("Body/Arm", "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 9.0f));
    clips["Both"] = both;
    // Neither layer names a default state, a weight or, for Base, a mask. The second layer then
    // covers the first in full, which is why the arm reads 9 and not 1.
    animator->SetController(Build(R"({"layers": [
        {"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}]},
        {"name": "Arm", "mask": ["Body/Arm"], "states": [{"name": "Hold", "clip": "Both"}]}]})"));
    Tick();
    EXPECT_NEAR(ArmX(), 9.0f, Tolerance);
    EXPECT_FLOAT_EQ(rig->GetTransform()->Find("Body")->LocalPosition().x, 0.0f);
}

TEST_F(AnimatorTest, AnOverrideSwapsTheClipByNameWithItsPoseLengthAndEvents) {
    HitCounter* melee = rig->AddComponent<HitCounter>();
    melee->Listen(*animator, "OnDamageDealt");
    HitCounter* ranged = rig->AddComponent<HitCounter>();
    ranged->Listen(*animator, "OnRangeDamageDealt");
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    // The override is installed while still empty, and the swap is set on it afterwards, so the
    // animator has to notice later changes. Controller() goes on returning the base controller.
    animator->SetOverrideController(overrides);
    EXPECT_EQ(animator->Controller(), controller.get());
    // Keyed by the name of the clip and not of the state: the state is still called Attack below,
    // but it has the pose 5, the length 0.8 and the event of Sword_Attack.
    overrides->SetOverride("Dummy_Attack", clips["Sword_Attack"]);
    Tick();
    animator->SetTrigger("Attack");
    Tick();
    EXPECT_EQ(enters.back().name, "Attack");
    EXPECT_FLOAT_EQ(enters.back().length, 0.8f);
    EXPECT_NEAR(ArmX(), 5.0f, Tolerance);
    // Long enough to finish the 0.8 s swing and return to Idle, from where the next trigger can
    // start an attack.
    runtime->RunSeconds(1.0);
    EXPECT_EQ(ranged->hits, 1);
    EXPECT_EQ(melee->hits, 0);

    // A null clip takes the swap away, so the next swing uses Dummy_Attack again with its pose at
    // 3 and its own event.
    overrides->SetOverride("Dummy_Attack", nullptr);
    animator->SetTrigger("Attack");
    Tick();
    EXPECT_NEAR(ArmX(), 3.0f, Tolerance) << "without the swap the placeholder plays again";
    runtime->RunSeconds(1.0);
    EXPECT_EQ(melee->hits, 1);
    EXPECT_EQ(ranged->hits, 1);
}

TEST_F(AnimatorTest, ADestroyedReceiverIsNeverCalled) {
    GameObject* weapon = GameObject::Create("Weapon", rig->GetTransform());
    weapon->AddComponent<HitCounter>()->Listen(*animator, "OnDamageDealt");
    HitCounter* survivor = rig->AddComponent<HitCounter>();
    survivor->Listen(*animator, "OnDamageDealt");
    Tick();
    Object::Destroy(weapon);
    // Destroy takes effect at the end of the frame, so this tick has to pass before the swing to
    // make sure the receiver is really gone.
    Tick(); // the weapon is gone at the end of this frame
    animator->SetTrigger("Attack");
    runtime->RunSeconds(1.0);
    EXPECT_EQ(survivor->hits, 1);

    // Destroyed at once by the handler before it, inside the same delivery; the subscription is
    // kept past the receiver's end.
    HitCounter* victim = rig->AddComponent<HitCounter>();
    // Added before the victim's handler, so it runs first and destroys the victim while the same
    // event is still being delivered. The victim's own handler must then be skipped, though it was
    // registered when the delivery began.
    Subscription killer =
        animator->AddEventHandler("OnDamageDealt", *survivor, [victim] { Object::DestroyImmediate(victim); });
    int victimCalls = 0;
    Subscription kept = animator->AddEventHandler("OnDamageDealt", *victim, [&] { ++victimCalls; });
    animator->SetTrigger("Attack");
    runtime->RunSeconds(1.0);
    // Must come before the next swing: the handler holds a raw pointer to the victim, which no
    // longer exists, and would destroy it a second time.
    killer.Reset();
    animator->SetTrigger("Attack");
    runtime->RunSeconds(1.0);
    // One hit for each of the three swings. The handler that kills the victim has the survivor as
    // its receiver but does not add to its count.
    EXPECT_EQ(survivor->hits, 3);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_FALSE(log.Contains("nothing handles")) << "the survivor still handles the event";
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheRigOrThrowsStopsNothingElse) {
    int calls = 0;
    // Registered first, so the second handler only runs if the exception is caught for each
    // handler and logged. Two calls in one swing prove that.
    Subscription thrower = animator->AddEventHandler("OnDamageDealt", *rig, [&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    Subscription destroyer = animator->AddEventHandler("OnDamageDealt", *rig, [&] {
        ++calls;
        Object::Destroy(arm);
    });
    Tick();
    animator->SetTrigger("Attack");
    runtime->RunSeconds(1.0);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("boom", LogType::Error));
    // Reads the state and not the arm's position, since `arm` points to an object that is gone by
    // now.
    EXPECT_EQ(State(), "Idle") << "the animator goes on without the destroyed arm";
}

TEST_F(AnimatorTest, ADisabledAnimatorIsFrozen) {
    HitCounter* counter = rig->AddComponent<HitCounter>();
    counter->Listen(*animator, "OnDamageDealt");
    Tick();
    animator->SetTrigger("Attack");
    Tick(6); // 0.1 s into the swing
    // About 0.1 / 0.6 = 0.17, well before the event at 0.3 s, so the hit is still to come when the
    // animator is switched off.
    const float normalized = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->SetEnabled(false);
    // No clip holds the arm at -1, so any pose written while the animator is disabled would show.
    arm->GetTransform()->SetLocalPosition({-1, 0, 0});
    runtime->RunSeconds(2.0);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, normalized);
    EXPECT_EQ(counter->hits, 0);
    EXPECT_FLOAT_EQ(ArmX(), -1.0f) << "no pose is written";

    animator->SetEnabled(true);
    // The swing goes on from where it stopped: the event comes about 0.2 s later and the end about
    // 0.5 s later, both inside this second.
    runtime->RunSeconds(1.0);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(State(), "Idle");

    rig->SetActive(false);
    animator->SetTrigger("Attack");
    runtime->RunSeconds(1.0);
    EXPECT_EQ(counter->hits, 1) << "an inactive rig is frozen too";
}

TEST_F(AnimatorTest, PlayPutsALayerInAStateAtANormalisedTime) {
    Tick();
    // Starts Death at its end. The clip plays once and does not wrap, so the time stays at 1 or
    // more and the last pose is kept.
    animator->Play("Death", 0, 1.0f);
    Tick();
    EXPECT_EQ(State(), "Death");
    EXPECT_EQ(enters.back().name, "Death");
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_NEAR(ArmX(), 4.0f, Tolerance);

    clips["Slide"] = SlideClip("Slide", 2.0f, WrapMode::Once, 10.0f);
    animator->SetController(
        Build(R"({"layers": [{"name": "Base", "states": [{"name": "Slide", "clip": "Slide"}]}]})"));
    // Half of the 2 s clip is 1 s, where the slide from 0 to 10 stands at 5. The update of zero
    // length applies that pose without adding time; a normal frame would move the arm past the
    // tolerance.
    animator->Play("Slide", 0, 0.5f);
    Animator::UpdateAll(0.0f);
    EXPECT_NEAR(ArmX(), 5.0f, Tolerance);
}

// Each wrong call is made twice and may log one error only, so a mistake repeated every frame does
// not flood the log. The log is cleared between cases to count each one alone.
TEST_F(AnimatorTest, NamesThatAreNotThereAreOneClearErrorEachAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> call;
        const char* logged;
    };
    const Case cases[] = {
        {"float", [](Animator& a) { a.SetFloat("Sped", 1.0f); }, "no parameter \"Sped\""},
        {"trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "no parameter \"Jump\""},
        {"wrong kind", [](Animator& a) { a.SetTrigger("Speed"); }, "\"Speed\" is a float, not a trigger"},
        {"bool as float", [](Animator& a) { (void)a.GetFloat("Armed"); }, "\"Armed\" is a bool, not a float"},
        {"hash", [](Animator& a) { a.SetFloat(AnimatorHash("Nope"), 1.0f); }, "no parameter with the hash"},
        {"state", [](Animator& a) { a.Play("Fly"); }, "no state \"Fly\" on layer 0"},
        {"layer", [](Animator& a) { a.SetLayerWeight(5, 1.0f); }, "no layer 5"},
    };
    Tick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.call(*animator);
        c.call(*animator);
        EXPECT_TRUE(log.Contains("Animator on 'Rig': ", LogType::Error));
        EXPECT_TRUE(log.Contains(c.logged, LogType::Error));
        EXPECT_EQ(log.Count(LogType::Error), 1) << "the same mistake is logged once";
    }
    // After all the wrong calls the graph must still be in Idle with Speed at 0, including after
    // Speed was used as a trigger.
    Tick();
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);

    // An animator without a controller reports that as the cause, and the tick shows that it can
    // still be updated.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    log.Clear();
    bare->SetTrigger("Attack");
    bare->Play("Idle");
    Tick();
    EXPECT_TRUE(log.Contains("Animator on 'Bare': no controller", LogType::Error));
}

TEST_F(AnimatorTest, ClipsAnimateMaterialFloatsOfTheRenderer) {
    arm->AddComponent<MeshRenderer>();
    auto glow = std::make_shared<AnimationClip>("Glow", 1.0f, WrapMode::Once);
    // The `material.` prefix sends the curve to a float of the material on the arm's renderer
    // instead of to its transform.
    glow->SetCurve("Body/Arm", "material._Alpha", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clips["Glow"] = glow;
    animator->SetController(
        Build(R"({"layers": [{"name": "Base", "states": [{"name": "Glow", "clip": "Glow"}]}]})"));
    Animator::UpdateAll(0.0f);
    // The zero update before this one entered Glow at time 0, so 0.25 s into a rise from 0 to 1
    // over 1 s reads 0.25.
    Animator::UpdateAll(0.25f);
    EXPECT_NEAR(arm->GetComponent<MeshRenderer>()->GetMaterial().GetFloat("_Alpha"), 0.25f, Tolerance);
}

// Loads a good folder first, then adds broken files to the same folder and loads it again with
// fresh objects. The second load must gather every problem into one error instead of stopping at
// the first.
TEST(AnimationLibraryTest, LoadsClipSetsAndControllersAndReportsBrokenGraphsByFileAndField) {
    Orvelle::Testing::TempDir dir;
    const auto root = dir.Path();
    Orvelle::Testing::TempDir::Write(root / "animation-clips/Humanoid.json", R"({"clips": [
        {"name": "Idle", "length": 1, "wrap": "Loop",
         "tracks": [{"path": "Body", "property": "localPosition.y", "curve": [[0, 0], [1, 0.1]]}]},
        {"name": "Swing", "length": 0.6, "events": [{"time": 0.3, "name": "OnDamageDealt"}]}]})");
    Orvelle::Testing::TempDir::Write(root / "animator-controllers/Good.json", R"({
        "parameters": [{"name": "Attack", "type": "Trigger"}],
        "layers": [{"name": "Base", "states": [
            {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Swing", "conditions": [{"parameter": "Attack"}]}]},
            {"name": "Swing", "clip": "Swing", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})");
    {
        Assets assets;
        AnimationLibrary::RegisterAssetKinds(assets);
        assets.Load(root);
        AnimationLibrary library;
        library.Load(assets);
        ASSERT_TRUE(library.Controller("Good"));
        ASSERT_TRUE(library.Clip("Swing"));
        ASSERT_EQ(library.Clip("Swing")->Events().size(), 1u);
        EXPECT_EQ(library.Clip("Swing")->Events()[0].name, "OnDamageDealt");
        // Compares pointers: the state holds the very clip the library hands out, not a copy of
        // it.
        EXPECT_EQ(library.Controller("Good")->Layers()[0].states[1].clip, library.Clip("Swing"));
    }

    // Defines Idle a second time. The error names Humanoid.json as the one at fault and Again.json
    // as the place where the clip already is.
    Orvelle::Testing::TempDir::Write(root / "animation-clips/Again.json",
                                     R"({"clips": [{"name": "Idle", "length": 2}]})");
    Orvelle::Testing::TempDir::Write(root / "animator-controllers/Bad.json", R"({
        "parameters": [{"name": "Speed", "type": "Float"}],
        "layers": [{"name": "Base", "defaultState": "Walk", "states": [
            {"name": "Idle", "clip": "Idle", "transitions": [
                {"to": "Nowhere", "exitTime": 1},
                {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "If"}]},
                {"to": "Idle", "conditions": [{"parameter": "Jump", "mode": "If"}]},
                {"to": "Idle"}]},
            {"name": "Attack", "clip": "Missing"}]}]})");
    Assets assets;
    AnimationLibrary::RegisterAssetKinds(assets);
    assets.Load(root);
    AnimationLibrary library;
    try {
        library.Load(assets);
        FAIL() << "a broken graph loads";
    } catch (const AssetError& error) {
        // The whole list is compared, order included: first the clip sets, then in Bad.json the
        // missing clip, the default state and the transitions. A change to the order of the checks
        // or to a message has to be made here as well.
        const std::vector<std::string> expected = {
            "animation-clips/Humanoid.json: clips[0].name: the clip \"Idle\" is already in "
            "animation-clips/Again.json",
            "animator-controllers/Bad.json: layers[0].states[1].clip: no clip \"Missing\"",
            "animator-controllers/Bad.json: layers[0].defaultState: no state \"Walk\" in the layer \"Base\"",
            "animator-controllers/Bad.json: layers[0].states[0].transitions[0].to: no state \"Nowhere\" in "
            "the layer "
            "\"Base\"",
            "animator-controllers/Bad.json: layers[0].states[0].transitions[1].conditions[0].mode: \"Speed\" "
            "is a "
            "float; use \"Greater\" or \"Less\"",
            "animator-controllers/Bad.json: layers[0].states[0].transitions[2].conditions[0].parameter: no "
            "parameter "
            "\"Jump\"",
            "animator-controllers/Bad.json: layers[0].states[0].transitions[3]: needs a condition or an exit "
            "time, or "
            "it is taken at once every time",
        };
        EXPECT_EQ(error.Problems(), expected);
    }
    // Good.json is still in the folder and has no fault of its own, yet it is not available,
    // because a load takes over everything or nothing.
    EXPECT_FALSE(library.Controller("Good")) << "nothing is kept from a failed load";
}

TEST(AnimationLibraryTest, AClipEventOutsideTheClipIsNamedByItsField) {
    Orvelle::Testing::TempDir dir;
    Orvelle::Testing::TempDir::Write(dir.Path() / "animation-clips/Humanoid.json",
                                     R"({"clips": [{"name": "Swing", "length": 0.6,
                                         "events": [{"time": 0.9, "name": "OnDamageDealt"}]}]})");
    Assets assets;
    AnimationLibrary::RegisterAssetKinds(assets);
    try {
        // The event at 0.9 s lies past the clip's 0.6 s. This is found while the assets are read,
        // before any library is filled, unlike the faults between files in the test above.
        assets.Load(dir.Path());
        FAIL() << "an event after the clip's end loads";
    } catch (const AssetError& error) {
        ASSERT_EQ(error.Problems().size(), 1u);
        EXPECT_NE(error.Problems()[0].find("Humanoid.json"), std::string::npos) << error.Problems()[0];
        EXPECT_NE(error.Problems()[0].find("events[0].time: must lie within the clip"), std::string::npos)
            << error.Problems()[0];
    }
}

TEST(HumanoidGraphTest, TheShippedGraphSwingsRunsAndLandsOneHitMidSwing) {
    Orvelle::Testing::TempDir dir;
    const std::filesystem::path shipped = std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets/config";
    // Copies just the Humanoid file of each kind, so other shipped configuration cannot affect the
    // result.
    for (const char* kind : {AnimationLibrary::ClipsKind, AnimationLibrary::ControllersKind}) {
        std::filesystem::create_directories(dir.Path() / kind);
        std::filesystem::copy_file(shipped / kind / "Humanoid.json", dir.Path() / kind / "Humanoid.json");
    }
    Assets assets;
    AnimationLibrary::RegisterAssetKinds(assets);
    assets.Load(dir.Path());
    AnimationLibrary library;
    library.Load(assets);

    // This test has no fixture, so it resets the application container and then makes its own
    // runtime before it creates any game object.
    DiContainer::ResetApplication();
    Runtime runtime;
    LogCapture log;
    GameObject* rig = GameObject::Create("Hero");
    GameObject* body = GameObject::Create("Body", rig->GetTransform());
    // These names must match the paths in the shipped clips; the check for zero logged errors at
    // the end relies on it.
    for (const char* bone : {"Head", "LeftArm", "RightArm"}) {
        GameObject::Create(bone, body->GetTransform());
    }
    for (const char* bone : {"LeftLeg", "RightLeg"}) {
        GameObject::Create(bone, rig->GetTransform());
    }
    auto* animator = rig->AddComponent<Animator>();
    animator->SetController(library.Controller("Humanoid"));
    std::vector<float> hits;
    // Stores the engine time of each hit, so the test can check both that there is one and when in
    // the swing it lands.
    Subscription hit =
        animator->AddEventHandler("OnDamageDealt", *rig, [&] { hits.push_back(Time::CurrentTime()); });
    auto state = [&] { return std::string(animator->GetCurrentAnimatorStateInfo(0).shortName); };

    runtime.RunFrames(2);
    EXPECT_EQ(state(), "Idle");
    animator->SetFloat("Speed", 4.0f);
    runtime.RunSeconds(0.5);
    EXPECT_EQ(state(), "Run");
    animator->SetFloat("Speed", 0.0f);
    runtime.RunFrames(1);
    EXPECT_EQ(state(), "Idle");

    // Taken just before the trigger is set, so the measured delay includes the frame that starts
    // the swing. The hit may come from 0.30 to 0.40 s after it.
    const float swingStart = Time::CurrentTime();
    animator->SetTrigger("Attack");
    runtime.RunSeconds(1.0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0] - swingStart, 0.35f, 0.05f) << "the hit lands mid-swing";
    EXPECT_EQ(state(), "Idle");

    animator->SetTrigger("Death");
    runtime.RunSeconds(1.0);
    EXPECT_EQ(state(), "Death");
    EXPECT_LT(body->GetTransform()->LocalEulerAngles().x, 360.0f - 45.0f) << "lies on its back";
    animator->SetTrigger("Attack");
    runtime.RunSeconds(1.0);
    EXPECT_EQ(hits.size(), 1u) << "the dead do not swing";
    EXPECT_EQ(log.Count(LogType::Error), 0) << "every bone the clips name is on the rig";
}
