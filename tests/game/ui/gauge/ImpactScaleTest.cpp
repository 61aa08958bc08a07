/*
 * Checks a gauge whose needle position T runs from -1 to 1 and is turned into a multiplier. Launch
 * starts the sweep, physics steps move T, and Stop halts it and returns the multiplier; SetT
 * places the needle directly and refreshes the value and the view. The parameterised cases compare
 * the two formulas without a view, and the fixture drives the motion, the pointer's angle and the
 * text.
 */
#include "game/ui/gauge/ImpactScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/support/ExactFrameTest.h"
#include "game/ui/gauge/ImpactScaleViews.h"

#include <cmath>
#include <string>

using namespace ImpactScaleData;
using Orvelle::Testing::ExactFrameTest;

namespace {

struct MultiplierCase {
    float t;
    float boss;
    float reward;
};

/// The boss gauge peaks in the middle; the reward gauge climbs from the left end in halves, a
/// half-way value going to the whole number. M = 2 throughout.
class ImpactScaleMultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(ImpactScaleMultiplierTest, YieldsTheMultiplierOfItsPosition) {
    // No fixture sets up the engine here, so the runtime has to exist before the first object is
    // created and live until the test ends.
    Engine::Runtime runtime;
    const MultiplierCase c = GetParam();
    auto* boss = Engine::GameObject::Create("Boss")->AddComponent<ImpactScale>();
    auto* reward = Engine::GameObject::Create("Reward")->AddComponent<ImpactScaleAfterLevelReward>();
    boss->SetT(c.t);
    reward->SetT(c.t);
    EXPECT_FLOAT_EQ(boss->CalculateBonusValue(), c.boss);
    EXPECT_FLOAT_EQ(reward->CalculateBonusValue(), c.reward);
    EXPECT_FLOAT_EQ(boss->BonusValue(), c.boss) << "setting T shows its multiplier";
}

// At 0.25 the boss formula gives 1 + (1 - 0.25) = 1.75, and rounding 17.5 tenths to even yields
// 1.8; at -0.75 it is 1.25, so 12.5 tenths become 1.2. The reward at 0.5 is 1 + 1.5 / 2 = 1.75, or
// 3.5 halves, which go to 4 and yield 2.0. A T of 1.3 counts as 1.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ImpactScaleMultiplierTest,
    ::testing::Values(MultiplierCase{0.0f, 2.0f, 1.5f}, MultiplierCase{0.5f, 1.5f, 2.0f},
                      MultiplierCase{-0.5f, 1.5f, 1.0f}, MultiplierCase{0.25f, 1.8f, 1.5f},
                      MultiplierCase{-0.25f, 1.8f, 1.5f}, MultiplierCase{1.0f, 1.0f, 2.0f},
                      MultiplierCase{-1.0f, 1.0f, 1.0f}, MultiplierCase{-0.75f, 1.2f, 1.0f},
                      MultiplierCase{0.49f, 1.5f, 1.5f}, MultiplierCase{1.3f, 1.0f, 2.0f}));

TEST(ImpactScaleRoundTest, RoundsTheQuotientHalfToEvenThenTruncatesTheProduct) {
    // 12.5 / 5 is 2.5 and goes to the even 2, giving 10, while 17.5 / 5 is 3.5 and goes to 4,
    // giving 20.
    EXPECT_EQ(ImpactScaleAfterLevelReward::Round(12.5f, 5.0f), 10);
    EXPECT_EQ(ImpactScaleAfterLevelReward::Round(17.5f, 5.0f), 20);
    EXPECT_EQ(ImpactScaleAfterLevelReward::Round(13.0f, 5.0f), 15);
    EXPECT_EQ(ImpactScaleAfterLevelReward::Round(7.0f, 0.0f), 0) << "no step, no multiplier";
}

/// A gauge with its needle view, on frames of 1/64 s and a physics step of 1/50 s.
class ImpactScaleTest : public ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Gauge");
        pointer = Engine::RectTransform::Of(
            Engine::GameObject::CreateWith<Engine::RectTransform>("Pointer", object->GetTransform()));
        text = Engine::GameObject::CreateWith<Engine::RectTransform>("Text", object->GetTransform())
                   ->AddComponent<Engine::Text>();
        auto* view = object->AddComponent<ImpactScaleViewBossDamage>();
        view->SetPointer(pointer);
        view->SetMultiplierTextView(text);
        scale = object->AddComponent<ImpactScale>();
        scale->SetView(view);
        config.SetDuration(0.6f);
        config.SetBonusMultiplier(2.0f);
        scale->SetConfig(&config);
    }

    ImpactScaleConfig config;
    ImpactScale* scale = nullptr;
    Engine::RectTransform* pointer = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(ImpactScaleTest, AGaugeNeverLaunchedStopsAtItsMaximumAndStopTwiceGivesTheSame) {
    EXPECT_FLOAT_EQ(scale->Stop(), 2.0f);
    EXPECT_FLOAT_EQ(scale->Stop(), 2.0f);
    EXPECT_FALSE(scale->IsSliding());
}

TEST_F(ImpactScaleTest, SweepsRightOneStepPerPhysicsStepAndStopsWhereItIs) {
    // The way from -1 to 1 is 2 long, and 0.6 s holds 30 steps of 0.02 s, so one step moves T by
    // about 0.067.
    const float step = 2.0f / (0.6f / Engine::Time::FixedDeltaTime());
    EXPECT_FLOAT_EQ(scale->ValueStep(), step);
    scale->Launch();
    EXPECT_FLOAT_EQ(scale->T(), step) << "the first move comes at once, to the right";
    Tick(10);
    const float moved = scale->T();
    EXPECT_GT(moved, step);
    const float multiplier = scale->Stop();
    Tick(10);
    EXPECT_FLOAT_EQ(scale->T(), moved) << "a stopped gauge stands still";
    // Ten frames are about 0.16 s, at most eight more steps, so T is no greater than 0.6 and has
    // not turned back yet. With T positive, the formula needs no absolute value.
    EXPECT_FLOAT_EQ(multiplier, std::nearbyint((1.0f + (1.0f - moved)) * 10.0f) / 10.0f);
}

TEST_F(ImpactScaleTest, AGaugeStoppedMovingLeftMovesRightWhenLaunchedAgain) {
    scale->SetT(1.0f);
    scale->Launch();
    EXPECT_LT(scale->T(), 1.0f) << "a right phase that begins at the end hands over to the left at once";
    Tick(3);
    scale->Stop();
    scale->SetT(0.7f);
    scale->Launch();
    // Launch begins with a step to the right even though the last motion was to the left; from 0.7
    // one step of 0.067 stays clear of the end.
    EXPECT_GT(scale->T(), 0.7f);
    scale->Stop();
}

TEST_F(ImpactScaleTest, TheNeedleTurnsSixtyDegreesEachWayAndTheTextShowsOneDecimal) {
    scale->SetT(0.0f);
    EXPECT_EQ(text->GetText(), "x2.0");
    scale->SetT(-1.0f);
    EXPECT_EQ(text->GetText(), "x1.0");
    EXPECT_NEAR(pointer->LocalEulerAngles().z, 60.0f, 0.01f);
    scale->SetT(1.5f);
    const float z = pointer->LocalEulerAngles().z;
    // The angle may be read back as 300 instead of -60, so values above 180 are folded before
    // comparing. A T of 1.5 turns the pointer no further than 1 does.
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, -60.0f, 0.01f) << "the pointer stays within the scale";
    scale->SetT(0.5f);
    EXPECT_EQ(text->GetText(), "x1.5");
}

} // namespace
