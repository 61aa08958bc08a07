/*
 * Checks how a sequence lays tweens, callbacks and intervals on one timeline and plays them back
 * over simulated frames. A test builds a sequence, advances the runtime in frames of 1/60 second,
 * then compares transform values, counters or a list of notes stamped with the frame number. The
 * stamps carry both order and time, so one list comparison shows when the callbacks ran and that
 * none ran twice.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Tolerance = 1e-4f;

class SequenceTest : public Orvelle::Testing::EngineTest {
protected:
    Transform* MakeObject(const std::string& name = "Target") {
        return GameObject::Create(name)->GetTransform();
    }

    // Records a line with the frame it happened in.
    std::function<void()> Note(std::string what) {
        // The frame number is read when the callback runs, not when Note is called, so the stamp
        // tells the frame in which it fired. Capturing this means the fixture must outlive the
        // callback.
        return [this, what = std::move(what)] {
            notes.push_back(what + "@" + std::to_string(Time::FrameCount()));
        };
    }

    std::vector<std::string> notes;
};

} // namespace

TEST_F(SequenceTest, CallbacksAndIntervalsKeepTheirTimesToTheFrame) {
    // Three steps of 0.2, 0.5 and 0.3 seconds, each started by a callback.
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback(Note("first"))
        .AppendInterval(0.2f)
        .AppendCallback(Note("second"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("third"))
        .AppendInterval(0.3f)
        .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Tick(70);
    // The running sums 0.2, 0.7 and 1.0 seconds are frames 12, 42 and 60. The callback at time 0
    // fires in the first frame, so it is stamped 1.
    EXPECT_EQ(notes, (std::vector<std::string>{"first@1", "second@12", "third@42", "done@60"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AppendJoinInsertAndPrependPlaceTweens) {
    Transform* t = MakeObject();
    Sequence sequence = Tweens::NewSequence();
    // Before the prepend, x runs from 0 to 0.5, scale joins it at 0, y follows from 0.5 to 1.0 and
    // z sits at 0.25. Prepending half a second shifts all four, so they start at 0.5, 0.5, 1.0 and
    // 0.75, which are frames 30, 30, 60 and 45.
    sequence.Append(Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnStart(Note("x")))
        .Join(Tweens::ScaleY(t, 3.0f, 0.25f).SetEase(Ease::Linear).OnStart(Note("scale")))
        .Append(Tweens::LocalMoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnStart(Note("y")))
        .Insert(0.25f, Tweens::LocalMoveZ(t, 4.0f, 0.25f).SetEase(Ease::Linear).OnStart(Note("z")))
        .Prepend(Tweens::Value(0.0f, 1.0f, 0.5f, nullptr).OnStart(Note("prepended")));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Tick(30);
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero()) << "everything moved back by the prepended half second";
    Tick(15);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, Tolerance);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 3.0f);
    EXPECT_EQ(t->LocalPosition().z, 0.0f);
    Tick(15);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 4.0f);
    EXPECT_EQ(t->LocalPosition().y, 0.0f);
    Tick(30);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 2.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"prepended@1", "x@30", "scale@30", "z@45", "y@60"}));
}

TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousOneLeftTheValue) {
    Transform* t = MakeObject();
    Tweens::NewSequence()
        .Append(Tweens::LocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(t, {2, 4, 0}, 0.5f).SetEase(Ease::Linear));
    Tick(45);
    // At 0.75 seconds the second move is halfway from (2, 0, 0) to (2, 4, 0). Had it taken its
    // start when the sequence was built, x would be halfway from 0 to 2 and read 1.
    EXPECT_NEAR(t->LocalPosition().x, 2.0f, Tolerance);
    EXPECT_NEAR(t->LocalPosition().y, 2.0f, Tolerance);
}

TEST_F(SequenceTest, ALongFrameStillRunsEverythingInTimeOrder) {
    Sequence sequence = Tweens::NewSequence();
    sequence.InsertCallback(0.15f, Note("c 0.15"))
        .Insert(0.0f, Tweens::Value(0.0f, 1.0f, 0.12f, nullptr).OnComplete(Note("tween ends 0.12")))
        .InsertCallback(0.05f, Note("a 0.05"))
        .Insert(0.08f, Tweens::Value(0.0f, 1.0f, 0.0f, nullptr).OnStart(Note("instant 0.08")))
        .InsertCallback(0.10f, Note("b 0.10"))
        .OnComplete(Note("sequence done"));
    // One frame of 0.3 seconds passes the whole 0.15 second timeline at once. The notes must
    // follow timeline time, not the order of insertion, and the zero-length tween still starts at
    // its place.
    runtime->Tick(0.3);
    EXPECT_EQ(notes, (std::vector<std::string>{"a 0.05@1", "instant 0.08@1", "b 0.10@1", "tween ends 0.12@1",
                                               "c 0.15@1", "sequence done@1"}));
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrder) {
    Transform* t = MakeObject();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveX(t, 3.0f, 1.0f).OnComplete(Note("move")))
        .AppendCallback(Note("callback"))
        .Append(Tweens::Scale(t, 2.0f, 1.0f))
        .OnComplete(Note("sequence"));
    Tick(2);
    // Complete finishes the running move, then runs the callback, then the scale that had not
    // begun, all within frame 2.
    sequence.Complete();
    EXPECT_EQ(notes, (std::vector<std::string>{"move@2", "callback@2", "sequence@2"}));
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 3.0f);
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Transform* t = MakeObject();
    Sequence inner = Tweens::NewSequence();
    inner.AppendInterval(0.25f).AppendCallback(Note("inner")).Append(Tweens::LocalMoveX(t, 1.0f, 0.25f));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).AppendCallback(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    // Both calls must have no effect on a nested sequence: its callback still fires at 0.5 + 0.25
    // seconds, which is frame 45.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive()) << "control of a nested sequence goes through its parent";
    Tick(60);
    EXPECT_EQ(notes, (std::vector<std::string>{"inner@45", "outer@60"}));
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, LoopingSequences) {
    Transform* t = MakeObject();
    int callbacks = 0;
    Sequence restart = Tweens::NewSequence();
    restart.AppendCallback([&] { ++callbacks; })
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3);
    // 29 frames stop one short of the 0.5 second pass, so the callback at time 0 has run once;
    // each new pass runs it again.
    Tick(29);
    EXPECT_EQ(callbacks, 1);
    Tick(16);
    EXPECT_NEAR(t->LocalPosition().x, 0.5f, Tolerance) << "the second pass starts from the start value again";
    EXPECT_EQ(callbacks, 2);
    Tick(45);
    EXPECT_EQ(callbacks, 3);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
    EXPECT_FALSE(restart.IsActive());

    Transform* u = MakeObject("Yoyo");
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Tweens::LocalMoveY(u, 2.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    // 0.75 seconds is one pass forward to 2 and half a pass back, hence 1.
    Tick(45);
    EXPECT_NEAR(u->LocalPosition().y, 1.0f, Tolerance);
    Tick(15);
    EXPECT_FLOAT_EQ(u->LocalPosition().y, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, SequenceEaseBendsTheTimeOfItsTweens) {
    Transform* t = MakeObject();
    Tweens::NewSequence()
        .Append(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
        .SetEase(Ease::InQuad);
    Tick(30);
    // InQuad maps half the sequence time to 0.5 * 0.5 = 0.25, and the linear tween inside is then
    // sampled at 0.25 seconds.
    EXPECT_NEAR(t->LocalPosition().x, 0.25f, Tolerance);
}

TEST_F(SequenceTest, DestroyingAnyTargetInsideEndsTheWholeSequenceQuietly) {
    GameObject* doomed = GameObject::Create("Doomed");
    Transform* survivor = MakeObject("Survivor");
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveX(doomed->GetTransform(), 1.0f, 0.5f))
        .Join(Tweens::LocalMoveX(survivor, 1.0f, 1.0f))
        .AppendCallback([&] { ++callbacks; })
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    Tick(5);
    Object::Destroy(doomed);
    Tick(60);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(callbacks, 0);
    // The survivor would have reached 1 after 60 frames; staying under 0.5 shows that it stopped
    // along with the doomed target's tween. The zero count above covers OnKill too.
    EXPECT_LT(survivor->LocalPosition().x, 0.5f);
}

TEST_F(SequenceTest, SequenceBoundToATargetDiesWithIt) {
    GameObject* owner = GameObject::Create("Owner");
    int callbacks = 0;
    Sequence sequence = Tweens::DelayedCall(0.5f, [&] { ++callbacks; });
    sequence.SetTarget(owner);
    EXPECT_TRUE(Tweens::IsTweening(owner));
    Object::Destroy(owner);
    Tick(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyMovedOrBelongToAnotherSequence) {
    Transform* t = MakeObject();
    Tween moving = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    Tick();
    Tween fresh = Tweens::LocalMoveY(t, 1.0f, 1.0f);
    Sequence first = Tweens::NewSequence();
    first.Append(fresh);
    Sequence second = Tweens::NewSequence();
    // Three refusals, one warning each: moving has already played, fresh belongs to first, and
    // second cannot contain itself. None of them adds to the duration.
    second.Append(moving).Append(fresh).Append(second);
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    EXPECT_TRUE(moving.IsPlaying()) << "a refused tween goes on by itself";

    Tick();
    first.Append(Tweens::LocalMoveZ(t, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f) << "a sequence that started takes nothing more";
    EXPECT_EQ(log.Count(LogType::Warning), 4);
}

TEST_F(SequenceTest, RewindAndRestartRunCallbacksAgain) {
    Transform* t = MakeObject();
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([&] { ++callbacks; })
        .Append(Tweens::LocalMoveX(t, 1.0f, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .SetAutoKill(false);
    // 40 frames run past the 0.5 second end. With auto kill off the sequence stays active after
    // completing, which the Rewind, Restart and Goto calls below rely on.
    Tick(40);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_TRUE(sequence.IsActive());
    sequence.Rewind();
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    EXPECT_EQ(callbacks, 2) << "rewinding runs no callbacks";
    sequence.Restart();
    Tick(40);
    EXPECT_EQ(callbacks, 4);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
    sequence.Goto(0.25f);
    EXPECT_GT(t->LocalPosition().x, 0.0f);
    EXPECT_LT(t->LocalPosition().x, 1.0f);
    EXPECT_EQ(callbacks, 4);
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
    int later = 0;
    Sequence sequence = Tweens::NewSequence();
    // Both callbacks sit at time 0 and fall due in the same frame, so the kill has to take effect
    // between them. The one second interval keeps the sequence from ending by itself within three
    // frames.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([&] { ++later; }).AppendInterval(1.0f);
    Tick(3);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(later, 0);
}
