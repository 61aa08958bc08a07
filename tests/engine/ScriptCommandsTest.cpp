/*
 * Plays text scripts against the running engine and checks which input arrives in which frame.
 * Script text goes through ParseScript, then registry.Bind turns the commands into bound actions,
 * and ScriptDriver releases them just before the frame they name. A recorder component turns the
 * input of each frame into text and stores it in a map keyed by frame number. Further tests cover
 * error reporting and taps aimed at an object path.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scripting/EngineScriptCommands.h"
#include "engine/scripting/ScriptDriver.h"
#include "engine/scripting/ScriptParser.h"
#include "support/EngineTest.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The input events each frame applied, as text, keyed by frame.
std::map<int, std::vector<std::string>> g_seen;

// Turns an event into short text, so that a whole run can be compared with one map literal.
// Pointer coordinates are cut to whole numbers, so the fractions of a position are not checked.
std::string Describe(const InputEvent& event) {
    auto point = [](const char* what, Vector2 p) {
        return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
               std::to_string(static_cast<int>(p.y));
    };
    return std::visit(
        [&](const auto& e) -> std::string {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, PointerDown>) {
                return point("down", e.position);
            } else if constexpr (std::is_same_v<E, PointerMove>) {
                return point("move", e.position);
            } else if constexpr (std::is_same_v<E, PointerUp>) {
                return point("up", e.position);
            } else if constexpr (std::is_same_v<E, KeyDown>) {
                return "keydown " + std::string(KeyCodeName(e.key));
            } else if constexpr (std::is_same_v<E, KeyUp>) {
                return "keyup " + std::string(KeyCodeName(e.key));
            } else {
                // The final branch takes whatever the earlier ones did not match, so it compiles
                // only for types with a direction. std::to_string prints six decimals, hence
                // 0.500000 in the expected text.
                return "joystick " + std::to_string(e.direction.x) + "," + std::to_string(e.direction.y);
            }
        },
        event);
}

// Reads the events during Update, so a recorded frame number is the one in which game code would
// see the input.
class InputRecorder : public Component {
protected:
    void Update() override {
        for (const InputEvent& event : Input::FrameEvents()) {
            g_seen[Time::FrameCount()].push_back(Describe(event));
        }
    }
};

class ScriptCommandsTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::Reset();
        g_seen.clear();
        RegisterEngineScriptCommands(registry);
        GameObject::Create("Recorder")->AddComponent<InputRecorder>();
    }
    void TearDown() override {
        // Clears the quit request that some scripts make, so that it does not reach later tests.
        Application::Reset();
        EngineTest::TearDown();
    }

    // Parses and binds; every error as "line N: message".
    std::vector<std::string> Load(const std::string& text) {
        ParsedScript parsed = ParseScript(text);
        std::vector<ScriptError> errors = parsed.errors;
        auto bound = registry.Bind(parsed.commands, errors);
        // Each Load replaces the driver, so nothing left from an earlier script can run.
        driver = ScriptDriver(std::move(bound));
        std::vector<std::string> lines;
        for (const ScriptError& error : errors) {
            lines.push_back(error.ToString());
        }
        return lines;
    }

    // The driver has to act before the Tick, because its commands supply input to the frame about
    // to run. From a fresh fixture, Play(3) runs frames 1 to 3.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.BeforeNextFrame();
            Tick();
        }
    }

    ScriptCommandRegistry registry;
    ScriptDriver driver;
};

TEST_F(ScriptCommandsTest, EventsReachTheFrameTheirLineNames) {
    // A tap expands to down and up in one frame, and key to keydown and keyup. Commands with the
    // same stamp keep their script order. The time 0.5s becomes frame 30 at 60 frames a second,
    // which keeps it ahead of the line stamped 31.
    ASSERT_TRUE(Load("2 tap 10 20\n"
                     "2 key Escape\n"
                     "4 down 1 2\n"
                     "5 move 3 4\n"
                     "5 up 3 4\n"
                     "0.5s joystick 0.5 -1\n"
                     "31 keydown W\n"
                     "33 keyup W\n")
                    .empty());
    Play(40);
    EXPECT_EQ(g_seen, (std::map<int, std::vector<std::string>>{
                          {2, {"down 10,20", "up 10,20", "keydown Escape", "keyup Escape"}},
                          {4, {"down 1,2"}},
                          {5, {"move 3,4", "up 3,4"}},
                          {30, {"joystick 0.500000,-1.000000"}},
                          {31, {"keydown W"}},
                          {33, {"keyup W"}},
                      }));
    EXPECT_TRUE(driver.Finished());
    EXPECT_FALSE(driver.Failure());
}

TEST_F(ScriptCommandsTest, KeyHeldBetweenKeydownAndKeyup) {
    ASSERT_TRUE(Load("3 keydown Space\n6 keyup Space\n").empty());
    // Stops at frame 3, where the press is new. Two more frames reach 5, where the key is held but
    // no longer newly pressed, and one more reaches 6, where it is released.
    Play(3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Play(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Play(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(ScriptCommandsTest, CommandsOfALaterFrameWait) {
    ASSERT_TRUE(Load("3 key A\n9 quit\n").empty());
    Play(5);
    // Frame 5 has run, so the key from frame 3 is used up and the quit for frame 9 is all that
    // remains.
    EXPECT_EQ(driver.RemainingCount(), 1u);
    EXPECT_EQ(driver.NextFrame(), 9);
    EXPECT_FALSE(Application::IsQuitRequested());
    Play(4);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Time::FrameCount(), 9);
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(driver.NextFrame(), std::nullopt);
}

TEST_F(ScriptCommandsTest, BindingReportsUnknownCommandsAndBadArgumentsByLine) {
    // A command registered as unavailable gets a message with its reason, not the one for unknown
    // commands.
    registry.RegisterUnavailable("screenshot", "no screenshots here");
    struct Case {
        const char* line;
        const char* error;
    };
    // Command and key names are case-sensitive: Tap and escape are refused although tap and Escape
    // work. The words nan and inf are refused as well, though common number parsers accept them.
    const Case cases[] = {
        {"7 jump 1", "line 2: unknown command 'jump'"},
        {"7 Tap 1 2", "line 2: unknown command 'Tap'"},
        {"7 screenshot a.png", "line 2: command 'screenshot' is not available yet: no screenshots here"},
        {"7 joystick 2 0",
         "line 2: joystick direction out of range (usage: joystick X Y, each from -1 to 1)"},
        {"7 joystick 0.5", "line 2: usage: joystick X Y, each from -1 to 1"},
        {"7 joystick nan 0", "line 2: 'nan' is not a number"},
        {"7 tap 1", "line 2: usage: tap X Y"},
        {"7 tap 1 2 3", "line 2: usage: tap X Y"},
        {"7 tap 5 inf", "line 2: 'inf' is not a number"},
        {"7 tap Canvas/Button", "line 2: tap by object path is not available yet"},
        {"7 down 1 x", "line 2: 'x' is not a number (usage: down X Y)"},
        {"7 move", "line 2: usage: move X Y"},
        {"7 up 1 2 3", "line 2: usage: up X Y"},
        {"7 key Enter", "line 2: unknown key 'Enter'"},
        {"7 key", "line 2: usage: key NAME"},
        {"7 keydown A B", "line 2: usage: keydown NAME"},
        {"7 keyup escape", "line 2: unknown key 'escape'"},
        {"7 quit now", "line 2: usage: quit"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = Load(std::string("1 key A\n") + c.line + "\n8 key B\n");
        ASSERT_EQ(errors.size(), 1u) << c.line;
        // rfind with position 0 tests for a prefix, so a message may continue past the expected
        // text.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << c.line << " gave: " << errors[0];
    }
}

TEST_F(ScriptCommandsTest, ParseAndBindErrorsAreBothReported) {
    ParsedScript parsed = ParseScript("1 fly\nbad\n3 key Nope\n");
    std::vector<ScriptError> errors = parsed.errors;
    auto bound = registry.Bind(parsed.commands, errors);
    EXPECT_TRUE(bound.empty());
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[1].ToString(), "line 1: unknown command 'fly'");
    EXPECT_EQ(errors[2].line, 3);
}

class ObjectTapTest : public ScriptCommandsTest {
protected:
    void SetUp() override {
        ScriptCommandsTest::SetUp();
        // Registers a tap that also accepts an object path, after the base SetUp has registered
        // the plain one. The callback captures this, and the registry holding it is a member of
        // the same fixture.
        RegisterObjectTap(registry, [this](const std::string& path) -> std::optional<Vector2> {
            resolved.push_back(path);
            if (path == "Canvas/Main Menu/Play") {
                return Vector2{100, 200};
            }
            return std::nullopt;
        });
    }
    std::vector<std::string> resolved;
};

TEST_F(ObjectTapTest, TapsTheResolvedPointWhenItsFrameComes) {
    ASSERT_TRUE(Load("3 tap Canvas/Main Menu/Play\n4 tap 5 6\n").empty());
    EXPECT_TRUE(resolved.empty()) << "paths resolve when their frame comes, not when the script is read";
    Play(4);
    // One entry is expected: the line with the numbers 5 and 6 is taken as coordinates and never
    // reaches the resolver. The path arrives whole, with its inner space.
    EXPECT_EQ(resolved, (std::vector<std::string>{"Canvas/Main Menu/Play"}));
    EXPECT_EQ(g_seen, (std::map<int, std::vector<std::string>>{{3, {"down 100,200", "up 100,200"}},
                                                               {4, {"down 5,6", "up 5,6"}}}));
}

TEST_F(ObjectTapTest, APathThatResolvesToNothingStopsTheScript) {
    // The key shares frame 2 with the failing tap, which shows that the stop takes effect within
    // the frame and not just from the next one.
    ASSERT_TRUE(Load("2 tap Canvas/Gone\n2 key A\n5 quit\n").empty());
    Play(6);
    ASSERT_TRUE(driver.Failure());
    EXPECT_EQ(driver.Failure()->ToString(), "line 1: no active object at 'Canvas/Gone' to tap");
    // A failed script also counts as finished with nothing remaining, so Failure is what tells it
    // apart from one that ran to its end.
    EXPECT_TRUE(driver.Finished());
    EXPECT_EQ(driver.RemainingCount(), 0u);
    EXPECT_TRUE(g_seen.empty()) << "nothing after the failed command runs";
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ObjectTapTest, TapWithoutAnythingIsAnError) {
    std::vector<std::string> errors = Load("1 tap\n");
    ASSERT_EQ(errors.size(), 1u);
    // The usage text now offers both forms, unlike the plain tap's message.
    EXPECT_EQ(errors[0], "line 1: usage: tap X Y | tap OBJECT/PATH");
}

} // namespace
