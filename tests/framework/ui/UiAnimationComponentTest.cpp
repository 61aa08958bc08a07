/*
 * Runs the component that plays an Animation's clips and reports when a clip has stopped. Requests
 * come in two forms, a plain callback or a counter that gets +1 and -1, and they differ when the
 * object is deactivated. Ticks are frames of 1/60 s, so the tests turn clip lengths into exact
 * frame counts. Each clip slides local x over its own range, so the position tells which clip ran
 * and how far.
 */
#include "framework/ui/animation/UiAnimationComponent.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::LogType;
using Engine::WrapMode;

namespace {

// A clip sliding the object's local x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> Slide(std::string name, float length, float from, float to,
                                     WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    // The empty path targets the animated object itself and not a child.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, from, length, to));
    return clip;
}

class UiAnimationComponentTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // States in order: 0 "Show" (default, 0.5 s), 1 "Hide" (0.25 s), 2 "Pulse" (looping).
        object = Engine::GameObject::Create("Panel");
        // Kept inactive until the clips and entries are in place, so activation at the end of
        // SetUp finds the finished setup.
        object->SetActive(false);
        animation = object->AddComponent<Engine::Animation>();
        animation->SetPlayAutomatically(false);
        animation->AddClip(Slide("Show", 0.5f, 100, 200));
        animation->AddClip(Slide("Hide", 0.25f, 200, 0));
        animation->AddClip(Slide("Pulse", 0.5f, 0, 10, WrapMode::Loop));
        animation->SetClip(animation->GetState("Show")->SharedClip());
        player = object->AddComponent<UiAnimationComponent>();
        // The number is the state's index in the order the clips were added, so reordering the
        // AddClip calls would remap the kinds. Pulse has no kind and is reached by index 2.
        player->AddAnimClipType({0, AnimType::Show});
        player->AddAnimClipType({1, AnimType::Hide});
        object->SetActive(true);
    }

    float X() const { return object->GetTransform()->LocalPosition().x; }

    /// A counter that records the frame of its end.
    PlayState Counter() {
        return [this](int delta) {
            count += delta;
            // The +1 brings the count to 1 and the matching -1 back to 0, which is the end
            // recorded here. Requests in one test share the count, so overlapping ones would
            // record a single end.
            if (count == 0) {
                endedFrames.push_back(Engine::Time::FrameCount());
            }
        };
    }

    Engine::GameObject* object = nullptr;
    Engine::Animation* animation = nullptr;
    UiAnimationComponent* player = nullptr;
    int count = 0;
    std::vector<int> endedFrames;
};

} // namespace

TEST_F(UiAnimationComponentTest, ARequestEndsWhenItsClipHasStopped) {
    bool done = false;
    player->Play([&] { done = true; }); // the default clip
    EXPECT_TRUE(animation->IsPlaying("Show"));
    // 0.5 s is 30 frames.
    Tick(30);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(), 200.0f);

    int frame = Engine::Time::FrameCount();
    player->PlayByType(AnimType::Hide, Counter());
    EXPECT_TRUE(animation->IsPlaying("Hide"));
    EXPECT_TRUE(player->IsPlaying());
    // One frame short of the clip's 15, to show that the request does not end early.
    Tick(14);
    EXPECT_TRUE(endedFrames.empty());
    Tick();
    ASSERT_EQ(endedFrames, std::vector<int>{frame + 15}) << "0.25 s is 15 frames";
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(animation->Clip()->Name(), "Hide") << "the clip played last becomes the default";
}

TEST_F(UiAnimationComponentTest, ANewClipEndsTheWatchedRequestBeforeItStarts) {
    std::vector<std::string> trace;
    player->PlayByIndex(2, [&] {
        trace.push_back(std::string("pulse ended, hide playing: ") +
                        (animation->IsPlaying("Hide") ? "yes" : "no"));
    });
    // Two full rounds of the 0.5 s loop.
    Tick(60);
    EXPECT_TRUE(trace.empty()) << "a looping clip is watched until it is stopped or replaced";
    player->PlayByType(AnimType::Hide, [&] { trace.push_back("hide ended"); });
    // There is no Tick since the new request, so the old one ended inside that call, and its trace
    // shows that Hide was not yet playing.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], "pulse ended, hide playing: no");
    EXPECT_TRUE(animation->IsPlaying("Hide"));
    EXPECT_FALSE(animation->IsPlaying("Pulse"));
    Tick(15);
    EXPECT_EQ(trace.back(), "hide ended");
}

TEST_F(UiAnimationComponentTest, StopEndsTheWatchedRequestAtTheEndOfThatFrame) {
    Engine::FramePhase phase = Engine::FramePhase::Input;
    // Keeps the phase the frame is in, so the callback can record when within the frame it ran.
    runtime->SetPhaseObserver([&](Engine::FramePhase p) { phase = p; });
    std::vector<std::pair<int, Engine::FramePhase>> ends;
    player->PlayByIndex(2, [&] { ends.emplace_back(Engine::Time::FrameCount(), phase); });
    Tick(3);
    int frame = Engine::Time::FrameCount() + 1;
    // A zero delay runs the stop while the next frame is being processed and not between two
    // frames. The end is then expected in that same frame, at its EndOfFrame phase.
    Engine::Tweens::DelayedCall(0.0f, [&] { player->Stop(); }); // inside the next frame
    Tick(2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, frame);
    EXPECT_EQ(ends[0].second, Engine::FramePhase::EndOfFrame);
}

TEST_F(UiAnimationComponentTest, RequestsThatPlayNothingEndAtOnce) {
    struct Case {
        std::string name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*send)(UiAnimationComponent*, const PlayState&);
        bool deactivate;
        const char* warning; // nullptr: none
    };
    const std::vector<Case> cases = {
        {"a kind without an entry",
         [](UiAnimationComponent* p, const PlayState& c) { p->PlayByType(AnimType::Pressed, c); }, false,
         nullptr},
        {"an index past the states",
         [](UiAnimationComponent* p, const PlayState& c) { p->PlayByIndex(5, c); }, false,
         "Trying to play Null clip"},
        {"a negative index", [](UiAnimationComponent* p, const PlayState& c) { p->PlayByIndex(-1, c); },
         false, "Trying to play Null clip"},
        {"an inactive object",
         [](UiAnimationComponent* p, const PlayState& c) { p->PlayByType(AnimType::Show, c); }, true,
         "Try to play animation on disabled object"},
        {"an inactive object, default clip", [](UiAnimationComponent* p, const PlayState& c) { p->Play(c); },
         true, "Try to play animation on disabled object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings from the previous row would otherwise satisfy or spoil this row's log checks.
        log.Clear();
        object->SetActive(!c.deactivate);
        int peak = 0;
        int sum = 0;
        c.send(player, [&](int delta) {
            sum += delta;
            peak = std::max(peak, sum);
        });
        // The request is counted even though nothing plays: up to 1, then back to 0 within the
        // same call. A sender therefore sees the same pattern as for a very short clip.
        EXPECT_EQ(peak, 1);
        EXPECT_EQ(sum, 0) << "ended before the call returned";
        EXPECT_FALSE(animation->IsPlaying());
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Has(c.warning));
        } else {
            EXPECT_EQ(log.Count(LogType::Warning), 0);
        }
    }
    object->SetActive(true);
    bool done = false;
    player->PlayByType(AnimType::Hide, [&] { done = true; });
    EXPECT_FALSE(done) << "the callback form waits for a clip that plays";
    player->PlayByType(AnimType::Disable, [&] { done = true; });
    EXPECT_TRUE(done) << "the interrupted request ended; one without an entry ends before the call returns";
}

TEST_F(UiAnimationComponentTest, AnErrorIsAWarningAndTheRequestStillEnds) {
    // This object is active but has no Animation component, so the play fails with a logged
    // message and the request ends at once.
    auto* bare = Engine::GameObject::Create("NoAnimation")->AddComponent<UiAnimationComponent>();
    bool done = false;
    bare->Play([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Has("There is no Animation attached to the \"NoAnimation\" game object"));
    int sum = 0;
    bare->Play([&](int delta) { sum += delta; });
    EXPECT_EQ(sum, 0);
}

TEST_F(UiAnimationComponentTest, DeactivatingTheObjectStopsTheWatchButACountedRequestStillEnds) {
    bool callbackRan = false;
    player->PlayByType(AnimType::Show, [&] { callbackRan = true; });
    Tick(5);
    object->SetActive(false);
    // Twice the length of Show, so a watch that was still running would have ended by now.
    Tick(60);
    EXPECT_FALSE(callbackRan) << "the pending completion of a stopped watch does not run";
    EXPECT_FALSE(player->IsPlaying());

    object->SetActive(true);
    player->PlayByType(AnimType::Show, Counter());
    Tick(5);
    object->SetActive(false);
    // No Tick lies between the deactivation and this check; the counted request is closed inside
    // SetActive.
    EXPECT_EQ(count, 0) << "the counted request is not left open";
    object->SetActive(true);
    player->PlayByType(AnimType::Hide, Counter());
    Engine::Object::Destroy(object);
    // Destruction takes effect at the end of the frame, so the Tick has to come before the count
    // is read.
    Tick();
    EXPECT_EQ(count, 0);
}

TEST_F(UiAnimationComponentTest, PlayQueueEndsAfterTheLastQueuedClip) {
    // Has its own object with two one-shot clips. The fixture's looping Pulse would not stop by
    // itself, so a queue holding it would not finish.
    auto* onlyOnce = Engine::GameObject::Create("Queue");
    onlyOnce->SetActive(false);
    auto* queueAnimation = onlyOnce->AddComponent<Engine::Animation>();
    queueAnimation->SetPlayAutomatically(false);
    queueAnimation->AddClip(Slide("A", 0.25f, 0, 1));
    queueAnimation->AddClip(Slide("B", 0.5f, 1, 2));
    auto* queuePlayer = onlyOnce->AddComponent<UiAnimationComponent>();
    onlyOnce->SetActive(true);

    int frame = Engine::Time::FrameCount();
    int sum = 0;
    int endFrame = -1;
    queuePlayer->PlayQueue([&](int delta) {
        sum += delta;
        if (sum == 0) {
            endFrame = Engine::Time::FrameCount();
        }
    });
    Tick(50);
    // 0.75 s is 45 frames, with one frame of tolerance for the handover between the clips.
    EXPECT_NEAR(endFrame - frame, 45, 1) << "0.25 s then 0.5 s";
    EXPECT_FLOAT_EQ(onlyOnce->GetTransform()->LocalPosition().x, 2.0f);

    auto* empty = Engine::GameObject::Create("Empty");
    empty->AddComponent<Engine::Animation>();
    bool done = false;
    empty->AddComponent<UiAnimationComponent>()->PlayQueue([&] { done = true; });
    EXPECT_TRUE(done) << "nothing to queue ends at once";
}

TEST_F(UiAnimationComponentTest, RestartShowsTheFirstPoseAndLeavesTheAnimationDisabled) {
    // Moves x away from every clip's start, so reading 100 afterwards proves that the first pose
    // of Show was applied.
    object->GetTransform()->SetLocalPosition({7, 0, 0});
    player->Restart();
    EXPECT_FALSE(animation->Enabled());
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(player->IsPlaying());
    // A clip played afterwards still runs to its end.
    bool done = false;
    // The animation is still disabled here, yet the request must play through: 15 frames for Hide
    // and one spare.
    player->PlayByType(AnimType::Hide, [&] { done = true; });
    Tick(16);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}
