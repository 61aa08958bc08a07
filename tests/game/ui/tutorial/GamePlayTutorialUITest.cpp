/*
 * Tests the tutorial overlay shown during a stage, which turns the events of a tutorial service
 * into hints. The fixture creates the overlay on a canvas, creates the service and joins them with
 * Init, passing a callback that counts how often the stage's timer is asked to show. A test starts
 * the tutorial, raises service events as the game would and runs frames to move through pauses and
 * fades. Run converts seconds to whole frames at 64 a second, so the checks sit a few frames on
 * either side of each time limit.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/support/ExactFrameTest.h"
#include "game/ui/tutorial/TutorialTexts.h"
#include "game/ui/tutorial/gameplay/TutorialUI.h"

#include <gtest/gtest.h>

namespace {

using UI::Tutorial::TutorialState;
using UI::Tutorial::GamePlay::TutorialUI;

/// The stage's overlay on a canvas, following a tutorial service whose steps the tests raise.
class GamePlayTutorialUITest : public Orvelle::Testing::ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        overlay = TutorialUI::Create(canvas->GetTransform(), UI::Tutorial::TutorialTexts{});
        service =
            Engine::GameObject::Create("TutorialService")->AddComponent<Core::Tutorial::TutorialService>();
        // The callback stands in for the stage's timer; it runs only after the boss hint has faded
        // out.
        overlay->Init(*service, [this] { ++timerShown; });
    }

    [[nodiscard]] static float Alpha(TutorialState* state) { return state->Group()->Alpha(); }
    /// Runs whole frames for `seconds`.
    void Run(float seconds) { Tick(static_cast<int>(seconds * 64.0f + 0.5f)); }

    TutorialUI* overlay = nullptr;
    Core::Tutorial::TutorialService* service = nullptr;
    int timerShown = 0;
};

TEST_F(GamePlayTutorialUITest, TheHintsFollowTheServiceStepsWithTheirPauses) {
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf()) << "hidden until the tutorial starts";
    overlay->StartTutorial();
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(overlay->CurrentState(), overlay->DragState());
    // The start of the drag animation is seen through a log message captured by the fixture.
    EXPECT_TRUE(log.Has("SetDragAnimation"));
    EXPECT_TRUE(overlay->DragState()->IsMoving());
    Run(0.25f);
    EXPECT_EQ(Alpha(overlay->DragState()), 1.0f) << "faded in over a quarter second";

    service->OnCollectResourcesShow.Raise();
    // This step takes effect inside Raise, with no frame run; the item and boss steps below come
    // only after a pause.
    EXPECT_EQ(overlay->CurrentState(), overlay->CollectMoneyState());
    // 0.32 s is 20.48 frames, which Run rounds to 20: enough for one hint to fade out and the next
    // to fade in.
    Run(0.32f);
    EXPECT_EQ(Alpha(overlay->DragState()), 0.0f) << "the drag hint faded out";
    EXPECT_EQ(Alpha(overlay->CollectMoneyState()), 1.0f);

    service->OnBuyItemShow.Raise();
    // 61 frames, just short of the 64 that make a second; the 6 frames after it pass the limit.
    Run(0.95f);
    EXPECT_EQ(overlay->CurrentState(), overlay->CollectMoneyState()) << "the item hint waits a second";
    Run(0.1f);
    EXPECT_EQ(overlay->CurrentState(), overlay->CollectStatsState());

    service->OnPrepareBossFightShow.Raise();
    Run(0.4f);
    EXPECT_EQ(overlay->CollectStatsState()->Tick()->LocalScale(), Engine::Vector3::One())
        << "the item's tick popped in";
    // 42 frames on top of the 26 above make 68, so the one-second pause before the boss hint is
    // over.
    Run(0.65f);
    EXPECT_EQ(overlay->CurrentState(), overlay->PrepareForBossState());

    Run(1.9f); // 2.96 s after the step, 1.9 s after the hint came
    EXPECT_EQ(Alpha(overlay->PrepareForBossState()), 1.0f);
    // 16 more frames bring the hint to about 2.2 s, inside its fade, and the timer must not show
    // before that fade ends.
    Run(0.25f);
    EXPECT_EQ(timerShown, 0);
    EXPECT_LT(Alpha(overlay->PrepareForBossState()), 0.5f) << "fading out after 2 s";
    Run(0.1f);
    EXPECT_EQ(Alpha(overlay->PrepareForBossState()), 0.0f);
    EXPECT_EQ(timerShown, 1) << "then, 2.3 s after the hint came, the stage's timer shows";
}

TEST_F(GamePlayTutorialUITest, TheMoneyHintShowsWhatIsMissingAndTicksAtEachReportOfNothingLeft) {
    overlay->StartTutorial();
    service->OnCollectResourcesShow.Raise();
    auto* money = overlay->CollectMoneyState();
    // 50 is shown before any report of the remaining amount has arrived.
    EXPECT_EQ(money->TextView()->GetText(), "收集 <color=#FFD700>50</color>");
    EXPECT_EQ(money->Tick()->LocalScale(), Engine::Vector3::Zero());

    struct Case {
        int remaining;
        const char* text;
        bool ticks;
    } cases[] = {
        {12, "收集 <color=#FFD700>12</color>", false},
        {0, "收集 <color=#FFD700>0</color>", true},
        {0, "收集 <color=#FFD700>0</color>", true}, // again for a second report
        {-3, "收集 <color=#FFD700>-3</color>", false},
    };
    for (const Case& c : cases) {
        // Set back to zero before each report, so that a full-size tick proves this report popped
        // it and not the one before.
        money->Tick()->SetLocalScale(Engine::Vector3::Zero());
        service->OnRemainingResourcesChanged.Raise(c.remaining);
        Run(0.4f);
        EXPECT_EQ(money->TextView()->GetText(), c.text);
        EXPECT_EQ(money->Tick()->LocalScale(), c.ticks ? Engine::Vector3::One() : Engine::Vector3::Zero())
            << c.remaining;
    }
}

TEST_F(GamePlayTutorialUITest, TheHintFliesToItsCornerAfterTwoSecondsAndARepeatedStepStartsItAgain) {
    overlay->StartTutorial();
    service->OnCollectResourcesShow.Raise();
    Engine::Transform* card = overlay->CollectMoneyState()->Root();
    // Taken before any frame runs, as the place the card must keep while it waits and return to
    // when the step is repeated.
    const Engine::Vector3 middle = card->Position();
    Run(1.9f);
    EXPECT_EQ(card->Position(), middle);
    // 1.9 s and 1.2 s together give about 3.1 s, enough for the two-second wait and the flight to
    // the corner.
    Run(1.2f);
    EXPECT_NE(card->Position(), middle);
    EXPECT_NEAR(card->LocalScale().x, overlay->CollectMoneyState()->EndPointScale(), 1e-4f);

    // The reset happens within Raise: position and scale are back before another frame runs.
    service->OnCollectResourcesShow.Raise();
    EXPECT_EQ(card->Position(), middle);
    EXPECT_EQ(card->LocalScale(), Engine::Vector3::One());
}

TEST_F(GamePlayTutorialUITest, AnOverlayGoneDuringAPauseTakesNoLaterStep) {
    overlay->StartTutorial();
    // Both steps start with a pause of a second, so they are still waiting when the overlay is
    // destroyed.
    service->OnBuyItemShow.Raise();
    service->OnPrepareBossFightShow.Raise();
    // Destroys at once, so that the pauses run out with the overlay already gone.
    Engine::Object::DestroyImmediate(overlay->GetGameObject());
    Run(3.0f);
    // Raised after the destruction to check that the service no longer reaches the overlay through
    // this event either.
    service->OnCollectResourcesShow.Raise();
    EXPECT_EQ(timerShown, 0);

    SUCCEED() << "no step ran on the destroyed overlay";
}

TEST_F(GamePlayTutorialUITest, DisablingTheTutorialDropsItsPendingStep) {
    overlay->StartTutorial();
    service->OnBuyItemShow.Raise();
    overlay->DisableTutorial();
    // Longer than the item step's one-second pause, so a step that was still pending would have
    // set a state by now.
    Run(1.5f);
    EXPECT_EQ(overlay->CurrentState(), nullptr);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
}

} // namespace
