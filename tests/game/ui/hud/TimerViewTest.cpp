/*
 * Drives a countdown view built by hand from a text and two outline images, without any scene or
 * panel around it. The tests feed seconds through SetSeconds and read back the text, the pulse
 * count, the last trigger and the alpha of the outlines. Ticks are needed just for the fade; text
 * and pulses change within the call.
 */
#include "game/ui/hud/TimerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using UI::Hud::TimerView;

/// A timer view with its text and two outlines.
class TimerViewTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Timer");
        text = object->AddComponent<Engine::Text>();
        for (int i = 0; i < 2; ++i) {
            outlines.push_back(
                Engine::GameObject::CreateWith<Engine::RectTransform>("Outline", object->GetTransform())
                    ->AddComponent<Engine::Image>());
        }
        view = object->AddComponent<TimerView>();
        view->SetViews(text, outlines);
    }

    Engine::Text* text = nullptr;
    std::vector<Engine::Image*> outlines;
    TimerView* view = nullptr;
};

TEST_F(TimerViewTest, ShowsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{75, "01:15"}, Case{5, "00:05"}, Case{60, "01:00"}, Case{0, "00:00"}, Case{600, "10:00"}}) {
        EXPECT_EQ(TimerView::Format(c.seconds), c.text);
    }
}

TEST_F(TimerViewTest, PulsesAtEveryTenAndEverySecondFromNine) {
    struct Case {
        int seconds;
        bool pulses;
    };
    for (const Case& c : {Case{60, true}, Case{45, false}, Case{50, true}, Case{70, true}, Case{11, false},
                          Case{10, true}, Case{9, true}, Case{1, true}}) {
        // Pulses add up over the cases because one view serves them all, so the difference is
        // compared: 50 adds one, 45 adds none.
        const int before = view->PulseCount();
        view->SetSeconds(c.seconds);
        EXPECT_EQ(view->PulseCount() - before, c.pulses ? 1 : 0) << c.seconds;
        EXPECT_EQ(text->GetText(), TimerView::Format(c.seconds));
    }
    EXPECT_EQ(view->LastTrigger(), TimerView::PulseTrigger);
}

TEST_F(TimerViewTest, TheSameSecondTwiceChangesNothing) {
    // 30 is a multiple of ten and pulses, so handling it a second time would raise the count.
    view->SetSeconds(30);
    const int pulses = view->PulseCount();
    // Marks the text, since writing "00:30" again would otherwise go unnoticed.
    text->SetText("untouched");
    view->SetSeconds(30);
    EXPECT_EQ(view->PulseCount(), pulses);
    EXPECT_EQ(text->GetText(), "untouched");
}

TEST_F(TimerViewTest, OutlinesFadeInFromNineAndStay) {
    for (Engine::Image* outline : outlines) {
        EXPECT_EQ(outline->GetColor().a, 0.0f);
    }
    view->SetSeconds(10);
    Tick(60);
    EXPECT_EQ(outlines[0]->GetColor().a, 0.0f) << "a multiple of ten only pulses";
    view->SetSeconds(9);
    // By 40 ticks the fade has to be complete.
    Tick(40);
    for (Engine::Image* outline : outlines) {
        EXPECT_FLOAT_EQ(outline->GetColor().a, 1.0f);
    }
    // Going back above nine does not fade the outlines out again.
    view->SetSeconds(20);
    Tick(40);
    EXPECT_FLOAT_EQ(outlines[0]->GetColor().a, 1.0f);
}

TEST_F(TimerViewTest, TheTutorialUsesItsOwnTrigger) {
    view->IsTutorial = true;
    view->SetSeconds(40);
    EXPECT_EQ(view->LastTrigger(), TimerView::TutorialTrigger);
}

} // namespace
