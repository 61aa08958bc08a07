/*
 * Drives an Animation component frame by frame and checks the pose it writes to transforms and
 * other components, along with its play state. A clip is added, started by name, by queue or as
 * the default, and Tick then advances the engine's time; Sample writes a pose without any frame
 * passing. Expected values follow from a frame of 1/60 second, so a half-second clip lasts 30
 * ticks. Nearly all clips are straight lines, which lets a position be read back as a time.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationBindings.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr float Tolerance = 1e-4f;

// A clip moving the animated object's local x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> SlideClip(std::string name, float length, WrapMode wrap, float from = 0.0f,
                                         float to = 10.0f) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    // The two keys sit at 0 and at the clip's length, so x at time t is from + (to - from) * t /
    // length. The empty path means the object that carries the Animation.
    clip->SetCurve("", "localPosition.x", AnimationCurve::Linear(0.0f, from, length, to));
    return clip;
}

// Stands for a component the animation system knows nothing about until a test registers its
// getter and setter under a property name.
class Glow : public Component {
public:
    [[nodiscard]] float Amount() const { return _amount; }
    void SetAmount(float amount) { _amount = amount; }

private:
    float _amount = 0.0f;
};

// Gives each test a fresh object with an Animation and no clips. The base SetUp has to run first,
// since the object is created in the engine it prepares.
class AnimationTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Animated");
        animation = object->AddComponent<Animation>();
    }

    float X() const { return object->GetTransform()->LocalPosition().x; }

    GameObject* object = nullptr;
    Animation* animation = nullptr;
};

} // namespace

TEST_F(AnimationTest, OnceClipStopsOnTheFrameItReachesItsEndAfterShowingTheLastPose) {
    animation->AddClip(SlideClip("Show", 0.5f, WrapMode::Once));
    ASSERT_TRUE(animation->Play("Show"));
    EXPECT_TRUE(animation->IsPlaying("Show"));
    // One frame short of the end: 29 of 30 frames give x = 9.667, and the clip must still count as
    // playing.
    Tick(29);
    EXPECT_TRUE(animation->IsPlaying("Show"));
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_NEAR(X(), 10.0f * 29.0f / 30.0f, 1e-3f);
    // The 30th frame reaches 0.5 seconds. It has to write the final pose before the state is
    // switched off, otherwise x would stay at 9.667.
    Tick();
    EXPECT_FALSE(animation->IsPlaying("Show"));
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(X(), 10.0f);
    // Ending resets time and weight to zero, so a later Play begins at the start. The state itself
    // remains available by name.
    AnimationState* state = animation->GetState("Show");
    EXPECT_FALSE(state->Enabled());
    EXPECT_FLOAT_EQ(state->Time(), 0.0f);
    EXPECT_FLOAT_EQ(state->Weight(), 0.0f);
    object->GetTransform()->SetLocalPosition({3, 0, 0});
    Tick(5);
    EXPECT_FLOAT_EQ(X(), 3.0f) << "a stopped clip no longer writes its pose";
}

TEST_F(AnimationTest, WrapModesBeyondTheLength) {
    struct Case {
        WrapMode wrap;
        int frames;
        float expectedX;
        bool stillPlaying;
    };
    // A one-second clip from 0 to 10.
    const Case cases[] = {
        {WrapMode::Loop, 75, 2.5f, true},      {WrapMode::PingPong, 90, 5.0f, true},
        {WrapMode::PingPong, 105, 2.5f, true}, {WrapMode::ClampForever, 90, 10.0f, true},
        {WrapMode::Once, 90, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        // Stopping rewinds. Without it a clip still running from the previous case could carry its
        // time into this one, because Play leaves a playing clip's time alone.
        animation->Stop();
        // Every case reuses the name "Clip", so the expected values hold only if adding a clip
        // under a taken name puts the new one in place of the old.
        animation->AddClip(SlideClip("Clip", 1.0f, c.wrap));
        object->GetTransform()->SetLocalPosition({});
        animation->Play("Clip");
        Tick(c.frames);
        EXPECT_NEAR(X(), c.expectedX, 1e-3f);
        EXPECT_EQ(animation->IsPlaying("Clip"), c.stillPlaying);
    }
}

TEST_F(AnimationTest, QueuedClipsPlayOneAfterTheOther) {
    for (const char* name : {"A", "B", "C"}) {
        animation->AddClip(SlideClip(name, 0.25f, WrapMode::Once));
    }
    ASSERT_TRUE(animation->PlayQueued("A")) << "with nothing playing, a queued clip starts at once";
    EXPECT_TRUE(animation->GetState("A")->Enabled());
    animation->PlayQueued("B");
    animation->PlayQueued("C");
    // Waiting in the queue and being enabled are different things: IsPlaying also counts queued
    // clips, while Enabled tells which one moves the object now. The helper below therefore looks
    // at Enabled.
    EXPECT_FALSE(animation->GetState("B")->Enabled());
    EXPECT_TRUE(animation->IsPlaying("B")) << "a queued clip counts as playing";

    auto playing = [&] {
        std::string names;
        for (AnimationState* state : animation->States()) {
            if (state->Enabled()) {
                names += state->Name();
            }
        }
        return names;
    };
    // A quarter of a second is 15 frames, so A is in its last frame here and the next tick hands
    // over to B with no idle frame between them.
    Tick(14);
    EXPECT_EQ(playing(), "A");
    Tick();
    EXPECT_EQ(playing(), "B") << "the next clip starts in the update where the last one ends";
    EXPECT_FALSE(animation->IsPlaying("A"));
    Tick(15);
    EXPECT_EQ(playing(), "C");
    EXPECT_FALSE(animation->IsPlaying("B"));
    EXPECT_TRUE(animation->IsPlaying("C"));
    Tick(15);
    EXPECT_EQ(playing(), "");
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(animation->PlayQueued("Missing"));
}

TEST_F(AnimationTest, PlayStopsTheOthersAndDropsTheQueue) {
    animation->AddClip(SlideClip("Long", 1.0f, WrapMode::Once));
    animation->AddClip(SlideClip("Next", 0.5f, WrapMode::Once));
    animation->AddClip(SlideClip("Other", 0.5f, WrapMode::Loop, 20.0f, 30.0f));
    animation->Play("Long");
    animation->PlayQueued("Next");
    Tick(10);
    // Play clears more than the running clip: "Next" has not started yet, and it too stops
    // counting as playing.
    ASSERT_TRUE(animation->Play("Other"));
    EXPECT_FALSE(animation->IsPlaying("Long"));
    EXPECT_FALSE(animation->IsPlaying("Next"));
    EXPECT_FLOAT_EQ(animation->GetState("Long")->Time(), 0.0f);
    Tick(15);
    // 15 frames are half of Other's 0.5 seconds, so x is half way from 20 to 30.
    EXPECT_NEAR(X(), 25.0f, 1e-3f);
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->IsPlaying("Other")) << "an unknown name changes nothing";

    // Playing a clip that plays already keeps its time.
    float time = animation->GetState("Other")->Time();
    animation->Play("Other");
    EXPECT_FLOAT_EQ(animation->GetState("Other")->Time(), time);
}

TEST_F(AnimationTest, PlayNowStartsAlongsideAndStopByNameStopsOne) {
    animation->AddClip(SlideClip("Slide", 1.0f, WrapMode::Loop));
    auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, WrapMode::Loop);
    spin->SetCurve("", "localScale.y", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    animation->AddClip(spin);
    animation->Play("Slide");
    // PlayNow leaves Slide running, unlike Play. The two clips drive different properties, so both
    // can be checked at full effect: x is 5 and scale y is 2 after half a second.
    animation->PlayQueued("Spin", QueueMode::PlayNow);
    Tick(30);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().y, 2.0f, 1e-3f);
    animation->Stop("Slide");
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    Tick(15);
    // Slide's last x stays, since stopping a clip does not restore the earlier pose, while Spin
    // goes on to 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    EXPECT_NEAR(object->GetTransform()->LocalScale().y, 2.5f, 1e-3f);
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, SamplingPutsTheFirstPoseOnWithoutPlaying) {
    auto show = SlideClip("Show", 0.5f, WrapMode::Once, 7.0f, 1.0f);
    animation->SetClip(show);
    ASSERT_EQ(animation->GetClipCount(), 1);
    EXPECT_EQ(animation->Clip(), show.get());

    // Take the default clip's state, weight 1, time 0, sample, and leave the component off.
    animation->SetEnabled(true);
    AnimationState* state = animation->GetState("Show");
    // Sample takes a state by its weight even when it is not playing. A stopped state has weight 0
    // and would add nothing, so the weight must be set first.
    state->SetWeight(1.0f);
    state->SetTime(0.0f);
    animation->Sample();
    animation->SetEnabled(false);

    EXPECT_FLOAT_EQ(X(), 7.0f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FALSE(animation->Enabled());
    // 40 frames outlast the 30-frame clip, and the clip moves from 7 to 1, so automatic play of
    // the default clip would show up as a changed x.
    Tick(40);
    EXPECT_FLOAT_EQ(X(), 7.0f) << "a disabled component moves nothing";
}

TEST_F(AnimationTest, PlaysTheDefaultClipWhenItStartsUnlessTold) {
    animation->SetClip(SlideClip("Idle", 1.0f, WrapMode::Loop));
    GameObject* quiet = GameObject::Create("Quiet");
    auto* other = quiet->AddComponent<Animation>();
    other->SetClip(SlideClip("Idle", 1.0f, WrapMode::Loop));
    other->SetPlayAutomatically(false);
    // Automatic play happens when the component starts, in its first frame, which leaves time
    // after AddComponent to call SetPlayAutomatically(false).
    Tick();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_FALSE(other->IsPlaying());
    ASSERT_TRUE(other->Play());
    EXPECT_TRUE(other->IsPlaying("Idle"));
}

TEST_F(AnimationTest, TracksReachChildrenAndEulerChannelsKeepTheOthers) {
    Transform* arm = GameObject::Create("Arm", object->GetTransform())->GetTransform();
    Transform* hand = GameObject::Create("Hand", arm)->GetTransform();
    arm->SetLocalEulerAngles({30, 0, 0});
    auto wave = std::make_shared<AnimationClip>("Wave", 1.0f, WrapMode::Once);
    wave->SetCurve("Arm", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 720.0f));
    wave->SetCurve("Arm/Hand", "localScale.x", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f));
    wave->SetCurve("Arm/Hand", "localScale.z", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 4.0f));
    animation->AddClip(wave);
    animation->Play("Wave");
    Tick(45);
    // At 0.75 seconds y is 540 degrees, and the x angle of 30 must survive although just y has a
    // track. A quaternion and its negative are the same rotation, hence the absolute value of the
    // dot product.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(arm->LocalRotation(), Quaternion::Euler(30, 540, 0))), 1.0f, 1e-4f);
    EXPECT_NEAR(hand->LocalScale().x, 1.75f, Tolerance);
    EXPECT_FLOAT_EQ(hand->LocalScale().y, 1.0f);
    EXPECT_NEAR(hand->LocalScale().z, 3.25f, Tolerance);
    Tick(15);
    // The final 720 degrees are two full turns, so the arm is back at y = 0 with x still 30.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(arm->LocalRotation(), Quaternion::Euler(30, 0, 0))), 1.0f, 1e-4f);
}

TEST_F(AnimationTest, MissingObjectsAndPropertiesAreReportedOnceAndSkipped) {
    auto clip = SlideClip("Broken", 1.0f, WrapMode::Loop);
    clip->SetCurve("Nowhere", "localScale.x", AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    clip->SetCurve("", "noSuchProperty", AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    clip->SetCurve("", "localPosition.w", AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    animation->AddClip(clip);
    animation->Play("Broken");
    Tick(30);
    EXPECT_NEAR(X(), 5.0f, 1e-3f) << "the good track still plays";
    // Three tracks are bad and 30 frames have run, yet there is a single warning, and it is about
    // the missing object. A warning for each frame or each track would break this count.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("'Nowhere', which is not there", LogType::Warning));
}

TEST_F(AnimationTest, AChildDestroyedMidClipIsDroppedQuietly) {
    GameObject* child = GameObject::Create("Child", object->GetTransform());
    auto clip = SlideClip("Both", 1.0f, WrapMode::Loop);
    clip->SetCurve("Child", "localPosition.y", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    animation->AddClip(clip);
    animation->Play("Both");
    Tick(10);
    Object::Destroy(child);
    Tick(20);
    // 10 and 20 frames make half a second, so x = 5 shows that losing the child's track halfway
    // neither stopped nor delayed the root's track.
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(AnimationTest, RegisteredPropertiesOfOtherComponentsCanBeAnimated) {
    // The name "glowAmount" is tied to a component type here, not to one object. Tracks can then
    // use it like a built-in property, going through the getter and setter.
    AnimationBindings::RegisterProperty<Glow, float>("glowAmount", &Glow::Amount, &Glow::SetAmount);
    auto* glow = object->AddComponent<Glow>();
    auto pulse = std::make_shared<AnimationClip>("Pulse", 1.0f, WrapMode::Loop);
    pulse->SetCurve("", "glowAmount", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f));
    animation->AddClip(pulse);
    animation->Play("Pulse");
    Tick(15);
    EXPECT_NEAR(glow->Amount(), 1.0f, 1e-3f);
    // The component can go while its object stays.
    Object::Destroy(glow);
    Tick(5);
    EXPECT_TRUE(animation->IsPlaying("Pulse"));

    // On an object without the component, the track finds nothing to take it.
    GameObject* plain = GameObject::Create("Plain");
    auto* plainAnimation = plain->AddComponent<Animation>();
    // The same clip object now serves two Animations, so what its tracks point to must be worked
    // out for each component and not stored in the clip.
    plainAnimation->AddClip(pulse);
    plainAnimation->Play("Pulse");
    Tick();
    EXPECT_TRUE(log.Contains("which has nothing to take it", LogType::Warning));
}

TEST_F(AnimationTest, SpeedAndNormalizedTime) {
    AnimationState* state = animation->AddClip(SlideClip("Fast", 1.0f, WrapMode::Once));
    state->SetSpeed(2.0f);
    animation->Play("Fast");
    // At speed 2, 15 frames cover half of the one-second clip; 15 more reach its end.
    Tick(15);
    EXPECT_NEAR(state->NormalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(X(), 5.0f, 1e-3f);
    Tick(15);
    EXPECT_FALSE(animation->IsPlaying("Fast"));
    state->SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(state->Time(), 0.25f);
}

TEST_F(AnimationTest, WeightsBlendPoses) {
    AnimationState* low = animation->AddClip(SlideClip("Low", 1.0f, WrapMode::Loop, 0.0f, 0.0f));
    AnimationState* high = animation->AddClip(SlideClip("High", 1.0f, WrapMode::Loop, 8.0f, 8.0f));
    object->GetTransform()->SetLocalPosition({4, 0, 0});
    // Weights that sum to less than 1 leave the rest to the current value: 4 * 0.75 + 8 * 0.25 =
    // 5. Both clips are constant, so their time does not matter.
    high->SetWeight(0.25f);
    animation->Sample();
    EXPECT_NEAR(X(), 5.0f, Tolerance) << "a quarter of the way from where it was";
    low->SetWeight(1.0f);
    high->SetWeight(1.0f);
    animation->Sample();
    EXPECT_NEAR(X(), 4.0f, Tolerance) << "equal weights average";
    // Above 1 the weights are divided by their sum: (0 * 3 + 8 * 1) / 4 = 2. The current x then
    // has no share in the result.
    low->SetWeight(3.0f);
    animation->Sample();
    EXPECT_NEAR(X(), 2.0f, Tolerance);
}
