/*
 * Checks single tweens frame by frame: timing, easing, loops, callbacks, control through handles,
 * and the transform, path, rotation and value kinds. A test starts tweens, ticks the runtime a
 * computed number of frames and compares the result with the value worked out from the elapsed
 * time. Many tests set linear easing so that half the time means half the way. The tweens live in
 * the runtime's tween manager, while the handles held by a test can outlast them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations are the same orientation.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // A quaternion and its negative describe one orientation, so a dot product of 1 or -1 counts
    // as equal.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-4f);
}

class TweenTest : public Orvelle::Testing::EngineTest {
protected:
    Transform* MakeObject(const std::string& name = "Target") {
        return GameObject::Create(name)->GetTransform();
    }

    // One frame is 1/60 s: this many frames make `seconds`.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
};

} // namespace

TEST_F(TweenTest, MovesToTheExactEndOnTheFrameItsDurationRunsOut) {
    Transform* t = MakeObject();
    int completions = 0;
    Tween tween =
        Tweens::LocalMove(t, {6, 0, -3}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero()) << "nothing moves before the first tween pass";

    Tick(Frames(0.25f));
    ExpectNear(t->LocalPosition(), {3, 0, -1.5f});
    // One frame short of the end: completion must not come early. The tick after it has to land on
    // the target exactly, so that check uses equality and no tolerance.
    Tick(Frames(0.25f) - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.IsActive());
    Tick();
    EXPECT_EQ(t->LocalPosition(), Vector3(6, 0, -3));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive()) << "a completed tween is killed";
    EXPECT_FALSE(tween.IsPlaying());
    Tick(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runtime->GetTweenManager().ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseEasesOut) {
    Transform* t = MakeObject();
    Tweens::LocalMoveX(t, 1.0f, 1.0f);
    Tick(Frames(0.5f));
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, well away from the 0.5 a linear default would
    // give.
    EXPECT_NEAR(t->LocalPosition().x, Eases::Evaluate(Ease::OutQuad, 0.5f), Tolerance);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Transform* t = MakeObject();
    Tween tween = Tweens::LocalMoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Tick(Frames(0.25f));
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    t->SetLocalPosition({4, 0, 0}); // moved by someone else during the delay
    // 15 frames finish the delay and 30 cover half of the one second move. A start read at
    // creation would give 5 instead of 7. Elapsed leaves the delay out.
    Tick(Frames(0.25f) + Frames(0.5f));
    EXPECT_NEAR(t->LocalPosition().x, 7.0f, Tolerance) << "halfway from 4 to 10";
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, FromRelativeAndExplicitStart) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    Transform* c = MakeObject("C");
    a->SetLocalScale({2, 2, 2});
    b->SetLocalPosition({1, 1, 1});
    c->SetLocalPosition({5, 0, 0});

    // From swaps the ends: the scale starts at 0.5 and returns to the 2 it had, passing 1.25
    // halfway. The relative move below adds (0, 2, 0) to where b stands.
    Tweens::Scale(a, 0.5f, 1.0f).SetEase(Ease::Linear).From();
    ExpectNear(a->LocalScale(), {0.5f, 0.5f, 0.5f}); // shown at once
    Tweens::LocalMove(b, {0, 2, 0}, 1.0f).SetEase(Ease::Linear).SetRelative();
    Tweens::LocalMoveX(c, 9.0f, 1.0f).SetEase(Ease::Linear).From(1.0f);
    EXPECT_FLOAT_EQ(c->LocalPosition().x, 1.0f);

    Tick(Frames(0.5f));
    ExpectNear(a->LocalScale(), {1.25f, 1.25f, 1.25f});
    ExpectNear(b->LocalPosition(), {1, 2, 1});
    // 5 is halfway from 1 to 9; a move starting from the original 5 would read 7.
    EXPECT_NEAR(c->LocalPosition().x, 5.0f, Tolerance);
    Tick(Frames(0.5f));
    ExpectNear(a->LocalScale(), {2, 2, 2});
    ExpectNear(b->LocalPosition(), {1, 3, 1});
    EXPECT_FLOAT_EQ(c->LocalPosition().x, 9.0f);
}

TEST_F(TweenTest, LoopTypes) {
    // Halfway through the second pass Restart is at 1, Yoyo is at 1 on its way back, and
    // Incremental has added a full 2 before its own 1. The third Yoyo pass runs forward again,
    // which is why it ends at 2 like Restart.
    struct Case {
        LoopType type;
        float atOneAndAHalfLoops;
        float atEnd;
    };
    // Three passes of 0 -> 2 over 0.5 s each, linear.
    const Case cases[] = {
        {LoopType::Restart, 1.0f, 2.0f},
        {LoopType::Yoyo, 1.0f, 2.0f},
        {LoopType::Incremental, 3.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform* t = MakeObject();
        int steps = 0;
        int completions = 0;
        Tween tween = Tweens::LocalMoveX(t, 2.0f, 0.5f)
                          .SetEase(Ease::Linear)
                          .SetLoops(3, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
        Tick(Frames(0.75f));
        EXPECT_NEAR(t->LocalPosition().x, c.atOneAndAHalfLoops, Tolerance);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        EXPECT_EQ(steps, 1);
        // Restart and Yoyo agree at both sampled times, so Yoyo is also sampled at 1 second, where
        // it has come back to 0.
        if (c.type == LoopType::Yoyo) {
            Tick(Frames(0.25f));
            EXPECT_NEAR(t->LocalPosition().x, 0.0f, Tolerance) << "the second pass runs backward";
            Tick(Frames(0.5f));
        } else {
            Tick(Frames(0.75f));
        }
        EXPECT_FLOAT_EQ(t->LocalPosition().x, c.atEnd);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilCompletedAtTheEndOfItsPass) {
    Transform* t = MakeObject();
    int completions = 0;
    Tween tween = Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++completions;
    });
    EXPECT_TRUE(std::isinf(tween.Duration()));
    // 10.25 seconds are 20 whole passes of 0.5 plus half of the next.
    Tick(Frames(10.25f));
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, Tolerance);
    EXPECT_EQ(tween.CompletedLoops(), 20);
    // An endless tween has no final end, so Complete goes to the end of the current pass.
    tween.Complete();
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksRunInOrderAndOnKillFollowsCompletion) {
    Transform* t = MakeObject();
    std::vector<std::string> calls;
    Tween tween = Tweens::LocalMoveY(t, 1.0f, 0.1f)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnComplete([&] { calls.push_back("complete 1"); })
                      .OnKill([&] { calls.push_back("kill"); })
                      .OnComplete([&] { calls.push_back("complete 2"); });
    // Handlers add up rather than replace each other, even when added later through the handle,
    // and they run in the order added. Kill comes last although it was registered before two of
    // them.
    tween.OnComplete([&] { calls.push_back("complete 3"); });
    int updates = 0;
    tween.OnUpdate([&] { ++updates; });
    Tick(Frames(0.1f));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete 1", "complete 2", "complete 3", "kill"}));
    EXPECT_EQ(updates, Frames(0.1f));
}

TEST_F(TweenTest, KillAndCompleteByHandle) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    std::vector<std::string> calls;
    Tween keep =
        Tweens::LocalMoveX(a, 5.0f, 1.0f).OnComplete([&] { calls.push_back("a complete"); }).OnKill([&] {
            calls.push_back("a kill");
        });
    Tween finish =
        Tweens::LocalMoveX(b, 5.0f, 1.0f).OnComplete([&] { calls.push_back("b complete"); }).OnKill([&] {
            calls.push_back("b kill");
        });
    Tick(6);
    float where = a->LocalPosition().x;
    // A plain kill leaves the value and runs OnKill alone; a kill with true first jumps to the end
    // and runs OnComplete.
    keep.Kill();
    finish.Kill(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 5.0f);
    Tick(30);
    EXPECT_FLOAT_EQ(a->LocalPosition().x, where) << "a killed tween stays where it was";
    keep.Kill(true);
    keep.Play();
    EXPECT_EQ(calls.size(), 3u) << "a dead handle does nothing";
}

TEST_F(TweenTest, PauseGotoRewindAndRestart) {
    Transform* t = MakeObject();
    int starts = 0;
    int completions = 0;
    Tween tween = Tweens::LocalMoveX(t, 4.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.2f)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completions; });
    // 42 frames: 12 of delay, then 30 that cover half of the move to 4.
    Tick(Frames(0.7f));
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, Tolerance);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Tick(20);
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, Tolerance);

    // Goto counts from the end of the delay: 0.75 of one second gives 3. It leaves the tween
    // paused.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 3.0f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Goto(1.0f);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 4.0f);
    EXPECT_EQ(completions, 0) << "goto runs no callbacks";
    EXPECT_TRUE(tween.IsActive()) << "goto does not kill";

    tween.Rewind();
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.0f);

    tween.Restart();
    Tick(Frames(0.1f));
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 0.0f) << "the delay is waited again";
    EXPECT_EQ(starts, 1);
    Tick(Frames(0.1f) + Frames(1.0f));
    EXPECT_EQ(starts, 2) << "a rewound tween starts again";
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 4.0f);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    Transform* game = MakeObject("Game");
    Transform* real = MakeObject("Real");
    Tweens::LocalMoveX(game, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(real, 1.0f, 0.5f).SetEase(Ease::Linear).SetClock(TimeKind::Real);
    // With the scale at 0 game time stands still while real time covers half of the move.
    Time::SetTimeScale(0.0f);
    Tick(Frames(0.25f));
    EXPECT_EQ(game->LocalPosition().x, 0.0f);
    EXPECT_NEAR(real->LocalPosition().x, 0.5f, Tolerance);
    Time::SetTimeScale(2.0f);
    // 6 frames are 0.1 real second, which adds 0.2 to the real tween; at double speed they are 0.2
    // game second, or 0.4 of its move.
    Tick(6);
    EXPECT_NEAR(game->LocalPosition().x, 0.4f, Tolerance);
    EXPECT_NEAR(real->LocalPosition().x, 0.7f, Tolerance);
}

TEST_F(TweenTest, HandlesAreNeverReused) {
    Transform* t = MakeObject();
    Tween first = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    first.Kill();
    Tween second = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());

    // A handle from an earlier runtime names nothing in a new one.
    runtime.reset();
    EXPECT_FALSE(second.IsActive());
    runtime = std::make_unique<Runtime>();
    Tween third = Tweens::LocalMoveX(MakeObject(), 1.0f, 1.0f);
    // Ids go on rising across runtimes, so the old handle cannot match a tween in the new one.
    EXPECT_GT(third.Id(), second.Id());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetEndsTheTweenQuietly) {
    GameObject* object = GameObject::Create("Doomed");
    Transform* t = object->GetTransform();
    int callbacks = 0;
    Tween tween = Tweens::LocalMoveX(t, 1.0f, 1.0f)
                      .OnComplete([&] { ++callbacks; })
                      .OnKill([&] { ++callbacks; })
                      .OnUpdate([&] { ++callbacks; });
    Tick(3);
    Object::Destroy(object);
    Tick(); // the object goes at the end of this frame
    // OnUpdate has counted the frames played so far. Clearing the count leaves just what happens
    // after the object is gone, where not even OnKill may run.
    callbacks = 0;
    Tick(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(runtime->GetTweenManager().ActiveCount(), 0u);
    tween.Complete();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, TargetDestroyedImmediatelyInsideACallbackStopsTheTweenBeforeItsSetterRuns) {
    GameObject* object = GameObject::Create("Doomed");
    Transform* t = object->GetTransform();
    int setterCalls = 0;
    int completions = 0;
    // Passing t as the first argument ties the tween to it. The setter uses t, so once the third
    // update has destroyed the object a fourth setter call would touch a dead transform; the count
    // must stay at 3.
    Tweens::To(
        t, [t] { return t->LocalPosition().x; },
        [&, t](float x) {
            ++setterCalls;
            t->SetLocalPosition({x, 0, 0});
        },
        1.0f, 0.5f)
        .OnUpdate([&] {
            if (setterCalls == 3) {
                Object::DestroyImmediate(object);
            }
        })
        .OnComplete([&] { ++completions; });
    Tick(60);
    EXPECT_EQ(setterCalls, 3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweensMadeInACallbackFirstMoveNextFrame) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    Tween follow;
    Tweens::LocalMoveX(a, 1.0f, 0.1f).OnComplete([&] { follow = Tweens::LocalMoveX(b, 1.0f, 1.0f); });
    // The move ends in frame 6 and creates follow during that same tween pass, which must not
    // advance it. Its first step of 1/60 second comes with the next tick.
    Tick(Frames(0.1f));
    ASSERT_TRUE(follow.IsActive());
    EXPECT_TRUE(follow.IsPlaying());
    EXPECT_FLOAT_EQ(follow.Elapsed(), 0.0f);
    EXPECT_EQ(b->LocalPosition().x, 0.0f);
    Tick();
    EXPECT_NEAR(follow.Elapsed(), 1.0f / 60.0f, 1e-6f);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
    Transform* t = MakeObject();
    Tween earlier = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    // The handles are declared first because the callback captures them by reference; they are
    // filled in before the first tick runs it.
    Tween self;
    Tween later;
    int selfUpdates = 0;
    // Tweens are stepped in the order made, so earlier has moved when this runs and later has not.
    // Kill(true) sends self to its end and so enters this callback once more; the repeated kills
    // in that second run have no effect.
    self = Tweens::LocalMoveZ(t, 1.0f, 1.0f).OnUpdate([&] {
        ++selfUpdates;
        earlier.Kill();
        later.Kill();
        self.Kill(true);
    });
    later = Tweens::LocalMoveY(t, 1.0f, 1.0f);
    Tween another =
        Tweens::Value(0.0f, 1.0f, 1.0f, nullptr).OnUpdate([&] { runtime->GetTweenManager().KillAll(); });
    Tick(3);
    EXPECT_EQ(selfUpdates, 2) << "killing with completion moves the tween once more, inside its own callback";
    EXPECT_EQ(t->LocalPosition().y, 0.0f) << "the tween after the killer never moved";
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 1.0f);
    EXPECT_FALSE(another.IsActive());
    EXPECT_EQ(runtime->GetTweenManager().ActiveCount(), 0u);
}

TEST_F(TweenTest, ExceptionsInCallbacksAreLoggedAndTheRestGoesOn) {
    Transform* t = MakeObject();
    std::vector<std::string> calls;
    // A throwing handler is logged, and the next handler for the same event still runs.
    Tweens::LocalMoveX(t, 1.0f, 0.1f)
        .OnComplete([] { throw std::runtime_error("broken handler"); })
        .OnComplete([&] { calls.push_back("second handler"); });
    // A setter that throws ends its own tween; the others go on.
    Tween broken =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken setter"); }, 1.0f, 1.0f);
    Tween fine = Tweens::LocalMoveY(t, 1.0f, 0.5f);
    Tick(Frames(0.5f));
    EXPECT_EQ(calls, std::vector<std::string>{"second handler"});
    EXPECT_TRUE(log.Contains("broken handler", LogType::Error));
    EXPECT_TRUE(log.Contains("broken setter", LogType::Error));
    EXPECT_FALSE(broken.IsActive());
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 1.0f);
    EXPECT_FALSE(fine.IsActive());
}

TEST_F(TweenTest, KillRewindAndQueryByTarget) {
    Transform* a = MakeObject("A");
    Transform* b = MakeObject("B");
    std::vector<std::string> calls;
    Tweens::LocalMoveX(a, 1.0f, 1.0f).OnComplete([&] { calls.push_back("a move"); });
    Tweens::Scale(a, 3.0f, 1.0f).OnComplete([&] { calls.push_back("a scale"); });
    Tween onB = Tweens::LocalMoveX(b, 1.0f, 1.0f);
    Tween unbound = Tweens::Value(0.0f, 1.0f, 1.0f, nullptr);
    Tick(10);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::TweensOf(a).size(), 2u);

    // The return value is the number of tweens killed; true completes them first, here in the
    // order they were made.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a move", "a scale"}));
    ExpectNear(a->LocalScale(), {3, 3, 3});
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::Kill(a), 0);
    EXPECT_TRUE(onB.IsActive());
    EXPECT_TRUE(unbound.IsActive());

    onB.Pause();
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_FALSE(Tweens::IsTweening(b, true));
    // Rewinding keeps the tween and its handle alive, so it can be played again; RewindAndKill
    // also puts the value back but ends the tween.
    EXPECT_EQ(Tweens::Rewind(b), 1);
    EXPECT_EQ(b->LocalPosition().x, 0.0f);
    EXPECT_TRUE(onB.IsActive());
    onB.Play();
    Tick(10);
    EXPECT_GT(b->LocalPosition().x, 0.0f);
    EXPECT_EQ(Tweens::RewindAndKill(b), 1);
    EXPECT_EQ(b->LocalPosition().x, 0.0f);
    EXPECT_FALSE(onB.IsActive());
    EXPECT_EQ(onB.Target(), nullptr);
}

TEST_F(TweenTest, PerAxisMovesLeaveTheOtherAxes) {
    Transform* parent = MakeObject("Parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = GameObject::Create("Child", parent)->GetTransform();
    child->SetLocalPosition({1, 2, 3});
    Tweens::MoveX(child, 20.0f, 0.5f);
    Tweens::LocalMoveZ(child, -3.0f, 0.5f);
    Tweens::ScaleY(child, 4.0f, 0.5f);
    Tick(Frames(0.5f));
    // MoveX works in world space, so with the parent at x 10 the child ends at local x 10. It and
    // LocalMoveZ write to the same position, and each must keep the axes it does not own, here y
    // at 2.
    ExpectNear(child->Position(), {20, 2, -3});
    ExpectNear(child->LocalScale(), {1, 4, 1});
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTurnsBeyondAFullCircle) {
    Transform* shortWay = MakeObject("Short");
    Transform* longWay = MakeObject("Long");
    // 270 degrees is shorter as -90, so a quarter of the way is -22.5.
    Tweens::LocalRotate(shortWay, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    // Beyond360 interpolates the angles themselves: 720 gives 180 at a quarter and 540 at three
    // quarters, and two full turns end where they began.
    Tweens::LocalRotate(longWay, {0, 720, 0}, 1.0f, Tweens::RotateMode::Beyond360).SetEase(Ease::Linear);
    Tick(Frames(0.25f));
    ExpectSameRotation(shortWay->LocalRotation(), Quaternion::Euler(0, -22.5f, 0));
    ExpectSameRotation(longWay->LocalRotation(), Quaternion::Euler(0, 180, 0));
    Tick(Frames(0.5f));
    ExpectSameRotation(longWay->LocalRotation(), Quaternion::Euler(0, 540, 0));
    Tick(Frames(0.25f));
    ExpectSameRotation(shortWay->LocalRotation(), Quaternion::Euler(0, 270, 0));
    ExpectSameRotation(longWay->LocalRotation(), Quaternion::Identity());
}

TEST_F(TweenTest, RotationFromAGivenStartTurnsThroughTheGivenAngles) {
    Transform* t = MakeObject();
    // The two ends are 180 degrees apart, so as orientations neither way round is shorter;
    // interpolating the angles from -90 to 90 fixes the direction. The start is applied before the
    // first tick, and a quarter of 180 degrees later the angle is -45.
    Tweens::LocalRotate(t, {0, 0, -90}, {0, 0, 90}, 1.0f, Tweens::RotateMode::Beyond360)
        .SetEase(Ease::Linear);
    ExpectSameRotation(t->LocalRotation(), Quaternion::Euler(0, 0, -90));
    Tick(Frames(0.25f));
    ExpectSameRotation(t->LocalRotation(), Quaternion::Euler(0, 0, -45));
    Tick(Frames(0.5f));
    ExpectSameRotation(t->LocalRotation(), Quaternion::Euler(0, 0, 45));

    // Each half turn carries on from where the last one ended.
    Transform* spinner = MakeObject("Spinner");
    Tweens::LocalRotate(spinner, {0, 0, 0}, {0, 0, 180}, 1.0f, Tweens::RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Tick(Frames(1.5f));
    // One finished pass of 180 plus half of the next gives 270.
    ExpectSameRotation(spinner->LocalRotation(), Quaternion::Euler(0, 0, 270));
}

TEST_F(TweenTest, PunchScaleSwingsAndComesBackToWhereItWas) {
    Transform* t = MakeObject();
    t->SetLocalScale({2, 2, 2});
    Tween punch = Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 4, 0.5f);
    float highest = 2.0f;
    float lowest = 2.0f;
    punch.OnUpdate([&] {
        highest = std::max(highest, t->LocalScale().x);
        lowest = std::min(lowest, t->LocalScale().x);
    });
    Tick(3);
    EXPECT_GT(t->LocalScale().x, 2.0f) << "the first swing goes the punch's way";
    Tick(Frames(0.5f) - 3);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    // The base of 2 and a punch of 0.5 limit the top to 2.5, and an elasticity of 0.5 limits the
    // swing back to 2 - 0.25 = 1.75. Going above 2.3 shows that the swing comes close to its full
    // size.
    EXPECT_GT(highest, 2.3f);
    EXPECT_LE(highest, 2.5f);
    EXPECT_LT(lowest, 2.0f);
    EXPECT_GT(lowest, 2.0f - 0.5f * 0.5f) << "swings back are damped by the elasticity";
}

TEST_F(TweenTest, PathRunsThroughItsPointsAtAnEvenSpeed) {
    Transform* t = MakeObject();
    Tween path = Tweens::LocalPath(t, {{1, 0, 0}, {1, 3, 0}}, 1.0f).SetEase(Ease::Linear).SetLoops(2);
    // The path is 1 + 3 = 4 units long, counted from where the object stands. At an even speed a
    // quarter of the time covers the first unit, and half of it reaches 1 up the second leg; equal
    // time for each leg would put the corner at half time instead.
    Tick(Frames(0.25f));
    ExpectNear(t->LocalPosition(), {1, 0, 0});
    Tick(Frames(0.25f));
    ExpectNear(t->LocalPosition(), {1, 1, 0});
    Tick(Frames(0.5f));
    // A restart loop begins again at the first point.
    ExpectNear(t->LocalPosition(), {0, 0, 0});
    Tick(Frames(1.0f));
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 3, 0));
    EXPECT_FALSE(path.IsActive());
}

TEST_F(TweenTest, JumpHopsAndLands) {
    Transform* t = MakeObject();
    Tweens::LocalJump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Tick(Frames(0.25f));
    // Two hops share 4 units and 1 second, so the first one peaks at 0.25 seconds, at x 1 and the
    // full height of 2, and touches down at x 2.
    ExpectNear(t->LocalPosition(), {1, 2, 0});
    Tick(Frames(0.25f));
    ExpectNear(t->LocalPosition(), {2, 0, 0});
    Tick(Frames(0.5f));
    EXPECT_EQ(t->LocalPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, AnimationCurveEase) {
    Transform* t = MakeObject();
    // With flat tangents at both keys the curve passes 0.5 midway between them, at 0.25 seconds,
    // which gives 4 of 8.
    AnimationCurve hold{Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(0.5f, 1.0f, 0.0f, 0.0f)};
    Tweens::LocalMoveX(t, 8.0f, 1.0f).SetEase(hold);
    Tick(Frames(0.25f));
    EXPECT_NEAR(t->LocalPosition().x, 4.0f, Tolerance);
    Tick(Frames(0.5f));
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 8.0f) << "the curve holds 1 after its last key";
}

TEST_F(TweenTest, ValueTweensColoursAndQuaternionsThroughGetterAndSetter) {
    Color color = Color::Black();
    Quaternion rotation = Quaternion::Identity();
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    // Incremental adds another 90 degrees in the second pass, so the rotation ends at 180.
    Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0),
               1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    std::vector<float> values;
    Tweens::Value(10.0f, 20.0f, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    Tick(Frames(0.5f));
    EXPECT_NEAR(color.r, 0.5f, Tolerance);
    EXPECT_NEAR(color.g, 0.25f, Tolerance);
    EXPECT_NEAR(color.a, 0.5f, Tolerance);
    ExpectSameRotation(rotation, Quaternion::Euler(0, 45, 0));
    ASSERT_EQ(values.size(), static_cast<size_t>(Frames(0.5f)));
    // The setter first runs in frame 1 with a thirtieth of the way done, not at creation with 10,
    // so 30 frames give 30 values.
    EXPECT_NEAR(values.front(), 10.0f + 10.0f / 30.0f, Tolerance);
    EXPECT_FLOAT_EQ(values.back(), 20.0f);
    Tick(Frames(1.5f));
    ExpectSameRotation(rotation, Quaternion::Euler(0, 180, 0));
}

TEST_F(TweenTest, TweensRunAfterUpdateAndBeforeLateUpdate) {
    struct Watcher : Component {
        std::vector<float>* seen = nullptr;
        void Update() override { seen->push_back(GetTransform()->LocalPosition().x); }
        void LateUpdate() override { seen->push_back(GetTransform()->LocalPosition().x); }
    };
    std::vector<float> seen;
    GameObject* object = GameObject::Create("Watched");
    // The pointer must be set before the first tick, since Update writes through it.
    object->AddComponent<Watcher>()->seen = &seen;
    Tick(); // Start
    seen.clear();
    Tweens::LocalMoveX(object->GetTransform(), 1.0f, 2.0f / 60.0f).SetEase(Ease::Linear);
    Tick(2);
    // Two frames with two samples each: Update sees 0 and LateUpdate 0.5 in the first, then 0.5
    // and 1 in the second.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.0f);
    EXPECT_NEAR(seen[1], 0.5f, Tolerance);
    EXPECT_NEAR(seen[2], 0.5f, Tolerance);
    EXPECT_FLOAT_EQ(seen[3], 1.0f);
}
