/*
 * Exercises the debug console's commands and its button, field and toggle widgets by drawing them
 * and feeding in pointer and key events. Show registers a widget as a drawer and runs one frame,
 * after which the Press helpers can find its controls in the last drawn pass and click them.
 * Commands record their arguments in `received`, which shows both that they ran and what the
 * widget sent. A widget gets its commands through Init and runs them itself, so the widget tests
 * need no console object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gui.h"
#include "framework/callevent/CallEvent.h"
#include "framework/gamedebug/CmdCommander.h"
#include "framework/gamedebug/CmdEvent.h"
#include "framework/gamedebug/CmdInformer.h"
#include "framework/gamedebug/GUIBody.h"
#include "framework/gamedebug/UICmdCommander.h"
#include "support/EngineTest.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::GameDebug;
using Orvelle::Core::CallEvent::CallArguments;

namespace {

/// A console on a 1080 x 1920 screen whose commands record what they got.
class DebugConsoleTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is global, so without this reset a test's size would carry over into the
        // next one.
        Engine::Screen::Reset();
    }

    /// Draws `widget` in every pass, as the console's owner does.
    void Show(GUIBody& widget) {
        // The subscription is kept in a member so that the drawer stays registered after this
        // method returns. The widget is held by reference and has to outlive each later pass.
        drawer = Engine::Gui::AddDrawer([&widget] { widget.Draw(); });
        // One frame has to be drawn before a test can search for controls or press them.
        Tick();
    }
    void Press(const std::string& text) {
        const Engine::GuiControl* control = Engine::Gui::FindControl(text);
        ASSERT_NE(control, nullptr) << text;
        PressAt(control->rect);
    }
    void PressTheField() {
        for (const Engine::GuiControl& control : Engine::Gui::LastControls()) {
            // The field is found by its kind, since its text is whatever was typed into it. The
            // loop returns right after the press, because the frame run by PressAt can replace the
            // list being walked.
            if (control.kind == Engine::GuiControl::Kind::TextField) {
                PressAt(control.rect);
                return;
            }
        }
        FAIL() << "no text field";
    }
    // The rectangle is taken by value, as the frame run below draws again and the control it came
    // from may be gone by then.
    void PressAt(Engine::Rect rect) {
        Engine::Input::Enqueue(Engine::PointerDown{rect.Center()});
        Engine::Input::Enqueue(Engine::PointerUp{rect.Center()});
        Tick();
    }
    void Type(std::initializer_list<Engine::KeyCode> keys) {
        for (Engine::KeyCode key : keys) {
            // Each key goes down and up before the next, and the whole sequence is handled in the
            // one frame that follows, in the order given.
            Engine::Input::Enqueue(Engine::KeyDown{key});
            Engine::Input::Enqueue(Engine::KeyUp{key});
        }
        Tick();
    }

    std::vector<CallArguments> received;
    Engine::Subscription drawer;
};

} // namespace

TEST_F(DebugConsoleTest, CreateSelfBuildsTheConsoleObjectAndDispatchesOnlyCmdEvents) {
    CmdCommander* console = CmdCommander::CreateSelf(true);
    EXPECT_EQ(console->GetGameObject()->Name(), "Debug Commander");
    EXPECT_NE(console->GetComponent<CmdInformer>(), nullptr);
    EXPECT_NE(console->GetComponent<UICmdCommander>(), nullptr);
    // Passing false leaves out the widget component. This second console is created just for the
    // check, and MainConstruct is called on the first one.
    EXPECT_EQ(CmdCommander::CreateSelf(false)->GetComponent<UICmdCommander>(), nullptr);
    console->MainConstruct();

    CmdEvent level(
        "SetLevel", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    Orvelle::Core::CallEvent::CallEvent plain;
    plain.Init("SetLevel", [&] { received.push_back({}); });
    // Both events carry the code name "SetLevel", yet one is filed: the console takes the CmdEvent
    // and leaves the plain CallEvent alone.
    ASSERT_EQ(console->DictionaryActions().size(), 1u);
    EXPECT_EQ(console->DictionaryActions()[0].second.size(), 1u);
    // Without a config the command is filed but inactive: the console runs it only from its widget.
    CmdEvent::Execute("SetLevel", "", {3});
    EXPECT_TRUE(received.empty());
}

TEST_F(DebugConsoleTest, ExecuteWithoutAConsoleDoesNothing) {
    CmdEvent level(
        "SetLevel", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    CmdEvent::Execute("SetLevel", "", {3});
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(log.Contains("CALL EVENT"));
}

TEST_F(DebugConsoleTest, SizesScaleByTheScreensLongSide) {
    struct Case {
        int width, height;
        float font, labelWidth, rowHeight;
    };
    // The font follows the long side: 960 is half of 1920, so 52 becomes 26, and turning the
    // screen leaves it at 52. Width and height each follow their own side, so the turned screen
    // gives 500 * 1920 / 1080 = 888.89 and 60 * 1080 / 1920 = 33.75.
    const Case cases[] = {
        {1080, 1920, 52, 500, 60},
        {540, 960, 26, 250, 30},
        {1920, 1080, 52, 888.888916f, 33.75f},
    };
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        GUIButton widget({std::string("Go"), std::string("Level")});
        EXPECT_FLOAT_EQ(widget.SizeFont(), c.font) << c.width;
        EXPECT_FLOAT_EQ(widget.Width(), c.labelWidth) << c.width;
        EXPECT_FLOAT_EQ(widget.Height(), c.rowHeight) << c.width;
    }
}

TEST_F(DebugConsoleTest, AButtonRunsItsCommandsWithoutArguments) {
    CmdEvent gold(
        "Add100Gold", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    CmdEvent more(
        "Add100Gold", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    GUIButton widget({std::string("+100"), std::string("Gold")});
    // Two commands may share a code name. The button holds pointers to both, so they have to
    // outlive it, and it runs each of them on one press.
    widget.Init({&gold, &more}, Engine::GuiSkin::Default());
    Show(widget);
    ASSERT_NE(Engine::Gui::FindControl("Gold"), nullptr);
    EXPECT_EQ(Engine::Gui::FindControl("+100")->rect.width, 500);
    EXPECT_EQ(Engine::Gui::FindControl("+100")->rect.height, 60);
    Press("+100");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_TRUE(received[0].empty());
}

TEST_F(DebugConsoleTest, AFieldSendsItsTextAndClearsIt) {
    CmdEvent level(
        "SetLevel", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    GUIField widget({std::string("Set"), std::string("Level"), std::string()});
    widget.Init({&level}, Engine::GuiSkin::Default());
    EXPECT_EQ(widget.Text(), "");
    Show(widget);
    // The press gives the field the keyboard focus, without which the keys that follow would not
    // reach it.
    PressTheField();
    Type({Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2});
    EXPECT_EQ(widget.Text(), "12");
    Press("Set");
    ASSERT_EQ(received.size(), 1u);
    // The text is sent as a std::string, even when it holds digits, so a command that wants a
    // number has to convert it itself.
    EXPECT_EQ(std::any_cast<std::string>(received[0].at(0)), "12");
    EXPECT_EQ(widget.Text(), "");
}

TEST_F(DebugConsoleTest, AToggleFlipsItsColouredValueAndSendsIt) {
    CmdEvent immortal(
        "SwitchImmortality", [&](const CallArguments& args) { received.push_back(args); }, nullptr);
    // The third value is the state the toggle starts in, drawn as "False" in red.
    GUIToggle widget({std::string("Switch"), std::string("Immortality"), false});
    widget.Init({&immortal}, Engine::GuiSkin::Default());
    Show(widget);
    ASSERT_NE(Engine::Gui::FindControl("False"), nullptr);
    EXPECT_EQ(widget.ToggleColor(), Engine::Color(1, 0, 0, 1));
    Press("Switch");
    EXPECT_TRUE(widget.Value());
    EXPECT_EQ(widget.ToggleColor(), Engine::Color(0, 1, 0, 1));
    // The press is handled during a pass, so the new label is looked for after one more frame has
    // been drawn.
    Tick();
    EXPECT_NE(Engine::Gui::FindControl("True"), nullptr);
    ASSERT_EQ(received.size(), 1u);
    // The value is flipped before it is sent, so the command receives the new state, true, and not
    // the one shown when the button was pressed.
    EXPECT_TRUE(std::any_cast<bool>(received[0].at(0)));
}

TEST_F(DebugConsoleTest, TheRegistrationOrderOfTheTwoConstructorsDiffers) {
    std::shared_ptr<GUIBody> seenAtRegistration;
    std::shared_ptr<GUIBody> widget = std::make_shared<GUIButton>(std::vector<std::any>{});
    // The listener is called while a CmdEvent is still being constructed, so it sees just what the
    // constructor has stored by then.
    Engine::Subscription watch =
        CmdEvent::OnInit().Subscribe([&](const std::string&, Orvelle::Core::CallEvent::CallEvent* event) {
            // The cast is unchecked and relies on this signal carrying CmdEvent objects, although
            // the parameter has the base type.
            seenAtRegistration = static_cast<CmdEvent*>(event)->GetGUIBody();
        });
    CmdEvent withArguments(
        "A", [](const CallArguments&) {}, widget);
    // The constructor for actions with arguments registers before it stores the widget, so the
    // listener finds null. Code that reacts to OnInit cannot count on the widget being there.
    EXPECT_EQ(seenAtRegistration, nullptr);
    // The explicit std::function<void()> selects the constructor without arguments, which stores
    // the widget first and then registers.
    CmdEvent withoutArguments("B", std::function<void()>([] {}), widget);
    EXPECT_EQ(seenAtRegistration, widget);
}
