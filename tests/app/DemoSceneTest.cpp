/*
 * Plays the demo scene on a headless runtime by queuing input, ticking frames and looking at the
 * resulting objects. SetUp loads the shipped configuration, registers the scene with its sounds
 * and animations, and waits until the panel is up. The tests then cover the tap sound, the Escape
 * key, the joystick axis and a finger on the floating stick. Queued input takes effect on a later
 * tick, so a Tick stands between an input and its check.
 */
#include "app/DemoScene.h"

#include "app/ConfigFolder.h"
#include "app/Configuration.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureHandles.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTesting.h"
#include "support/EngineTest.h"

#include <sstream>

#include <gtest/gtest.h>

using namespace Engine;
using Orvelle::App::Configuration;
using Orvelle::App::DemoScene;

namespace {

/// The demo scene on a headless runtime, with the real configuration.
class DemoSceneTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixed before the scene loads, so that it is laid out for this size. The pointer
        // positions used below are points on this 540 by 960 screen.
        Screen::SetSize(540, 960);
        std::ostringstream problems;
        ASSERT_TRUE(configuration.Load(Orvelle::App::ConfigFolder(), {}, problems)) << problems.str();
        // The scene is loaded by name on the next line, so it has to be registered first.
        DemoScene::Register(runtime->Scenes(), configuration.Sounds(), configuration.Animations());
        runtime->Scenes().LoadSceneImmediately(DemoScene::Name);
        Tick(30); // the panel has loaded and shown
    }
    // The base goes first, while the settings and texture handles are still in place. The
    // process-wide state is then reset so that the next test does not inherit it.
    void TearDown() override {
        EngineTest::TearDown();
        Application::Reset();
        RenderSettings::Reset();
        TextureHandles::Clear();
        Screen::Reset();
    }

    static AudioSource* Source() {
        return UiTesting::FindByPath("DemoController")->GetComponent<AudioSource>();
    }
    // Queues both the press and the release without ticking, so the caller must Tick before
    // looking for an effect.
    static void Press(KeyCode key) {
        Input::Enqueue(KeyDown{key});
        Input::Enqueue(KeyUp{key});
    }

    // As a member it lasts until after TearDown, so the sounds and animations handed to the scene
    // are there for as long as a test runs.
    Configuration configuration;
};

TEST_F(DemoSceneTest, TappingTheButtonPlaysTheTapSoundThroughTheMixer) {
    ASSERT_NE(configuration.Sounds()->Clip(DemoScene::TapSound), nullptr);
    AudioSource* source = Source();
    EXPECT_FALSE(source->IsPlaying());

    // The tap command returns an empty string on success and a message otherwise, so comparing
    // with "" also prints the reason for a failure.
    ASSERT_EQ(UiTesting::RunTapCommand("DemoCanvas/TapButton"), "");
    Tick();
    EXPECT_TRUE(source->IsPlaying());
    const auto& sources = runtime->Audio().Sources();
    EXPECT_NE(std::find(sources.begin(), sources.end(), source), sources.end()) << "the mixer plays it";
    auto* counter = UiTesting::FindByPath("DemoCanvas/Taps")->GetComponent<Text>();
    EXPECT_EQ(counter->GetText(), "Taps: <b>1</b>");

    // Without a sound card the clip still takes its own time to play out.
    float length = configuration.Sounds()->Clip(DemoScene::TapSound)->Length();
    // The extra 0.05 s carries the run safely past the clip's end, so that the source has had a
    // frame in which to stop.
    runtime->RunSeconds(length + 0.05);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(DemoSceneTest, EscapeClosesThePanelFirstAndThenQuits) {
    ASSERT_NE(UiTesting::FindByPath("DemoPanel"), nullptr);
    Press(KeyCode::Escape);
    // The panel needs time to hide and unload, hence 30 ticks. The quit request after the second
    // Escape is expected within one.
    Tick(30);
    EXPECT_EQ(UiTesting::FindByPath("DemoPanel"), nullptr) << "the panel hid and unloaded";
    EXPECT_FALSE(Application::IsQuitRequested());
    Press(KeyCode::Escape);
    Tick();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DemoSceneTest, TheJoystickRunsTheFigureTheWayItPointsAndTheUiDrawsWithoutMissingSprites) {
    Transform* player = UiTesting::FindByPath("Player")->GetTransform();
    auto* animator = player->GetGameObject()->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Vector3 start = player->Position();
    // The axis keeps its value until another is queued, so one event drives the figure for 30
    // ticks. Pointing along x must move it more than one unit that way and leave z as it was.
    Input::Enqueue(JoystickAxis{{1.0f, 0.0f}});
    Tick(30);
    EXPECT_GT(player->Position().x, start.x + 1.0f);
    EXPECT_FLOAT_EQ(player->Position().z, start.z);
    EXPECT_NEAR(player->Forward().x, 1.0f, 1e-4f) << "it faces the way it runs";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    Input::Enqueue(JoystickAxis{{0.0f, 0.0f}});
    Tick(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "and idles when let go";

    // Drawing goes into a list, not onto a screen. A missing sprite would show up as a warning in
    // the log, so the log is checked after the draw.
    UiRenderer renderer;
    DrawList2D overlay;
    renderer.Draw(overlay);
    EXPECT_FALSE(overlay.Empty());
    EXPECT_FALSE(log.Contains("placeholder", LogType::Warning)) << "every sprite has a look in the assets";
    EXPECT_FALSE(log.Contains("no sprite named", LogType::Warning));
}

TEST_F(DemoSceneTest, AFingerDraggedOnTheFloatingJoystickWalksTheFigure) {
    Press(KeyCode::Escape); // the panel goes
    Tick(30);
    auto* stick = UiTesting::FindByPath("DemoCanvas/Joystick")->GetComponent<FloatingJoystick>();
    ASSERT_NE(stick, nullptr);
    Transform* player = UiTesting::FindByPath("Player")->GetTransform();
    const Vector3 start = player->Position();

    // The finger goes down and gets a tick of its own before it moves, so the stick is held at
    // (200, 600) first. The move to (200, 700) is then a drag of 100 up and 0 sideways, which is
    // why z must grow and x stay the same.
    Input::Enqueue(PointerDown{{200, 600}});
    Tick();
    Input::Enqueue(PointerMove{{200, 700}}); // straight up the screen: forward
    Tick(30);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_TRUE(stick->Background()->GetGameObject()->ActiveInHierarchy());
    EXPECT_GT(player->Position().z, start.z + 1.0f);
    EXPECT_FLOAT_EQ(player->Position().x, start.x);

    Input::Enqueue(PointerUp{{200, 700}});
    Tick();
    // The position is read one tick after the release and again ten ticks later. Exact equality
    // shows that the figure stops at once and does not drift.
    const Vector3 stopped = player->Position();
    Tick(10);
    EXPECT_EQ(player->Position(), stopped);
    EXPECT_FALSE(stick->Background()->GetGameObject()->ActiveInHierarchy());
}

} // namespace
