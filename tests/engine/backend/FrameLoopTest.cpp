/*
 * Checks the order of work inside FrameLoop::Step and the point at which Run stops. A recording
 * backend logs the calls it receives, and a pacer over a fake clock moves `now` forward by the
 * requested sleep, so paced frames take no real time. The screenshot refusal is tested on
 * NullBackend directly, without a loop.
 */
#include "engine/backend/FrameLoop.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backend/IBackend.h"
#include "engine/backend/NullBackend.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RecordingBackend : public IBackend {
public:
    void PollEvents() override {
        calls.push_back("poll");
        // The size is read after the push, so it is 1 only on the first poll of a fresh backend.
        // That poll queues Escape down, and later ones queue Escape up.
        Input::Enqueue(calls.size() == 1 ? InputEvent{KeyDown{KeyCode::Escape}}
                                         : InputEvent{KeyUp{KeyCode::Escape}});
    }
    void Present(const RenderFrame& frame, const DrawList2D& overlay) override {
        calls.push_back("present");
        passes = frame.passes.size();
        overlayCommands = overlay.Commands().size();
        // Sampled while drawing, which shows whether the events queued by this step's poll were
        // taken in before the picture was made.
        escapeSeen = Input::GetKeyDown(KeyCode::Escape);
    }
    void PlayAudio(AudioMixer& /*mixer*/) override { calls.push_back("audio"); }
    bool SaveScreenshot(const std::filesystem::path& path) override {
        calls.push_back("screenshot " + path.string());
        return true;
    }
    [[nodiscard]] bool Draws() const override { return draws; }

    std::vector<std::string> calls;
    size_t passes = 0;
    size_t overlayCommands = 0;
    bool escapeSeen = false;
    bool draws = true;
};

class FrameLoopTest : public Orvelle::Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Application::Reset();
        ScreenCapture::Reset();
    }
    // Both lambdas capture the fixture, so the pacer must not outlive it.
    FramePacer Pacer() {
        return FramePacer([this] { return now; }, [this](double s) { now += s; });
    }
    double now = 0.0;
};

} // namespace

TEST_F(FrameLoopTest, EachStepPollsTicksDrawsPlaysAndSavesInThatOrder) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    RecordingBackend backend;
    FrameLoop loop(*runtime, backend, Pacer());
    loop.SetOverlayBuilder([](DrawList2D& overlay) { overlay.AddRect(Rect{0, 0, 10, 10}, Color::Red()); });
    Application::SetTargetFrameRate(30);

    EXPECT_TRUE(loop.Step());
    EXPECT_TRUE(backend.escapeSeen) << "events polled this step reach this frame";
    // Asked between two steps, so the second step writes the picture, after its audio call.
    ScreenCapture::CaptureScreenshot("a.png");
    EXPECT_TRUE(loop.Step());
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"poll", "present", "audio", "poll", "present", "audio",
                                                       "screenshot a.png"}));
    EXPECT_EQ(backend.passes, 1u);
    EXPECT_EQ(backend.overlayCommands, 1u);
    // The second poll queued the release, so the second frame no longer reports the key as going
    // down.
    EXPECT_FALSE(backend.escapeSeen);
    EXPECT_EQ(Time::FrameCount(), 2);
    // No work time passes on the fake clock, so the pacer sleeps the whole period of 1/30 s.
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 30.0f, 1e-6f) << "the real frame length";
}

TEST_F(FrameLoopTest, StopsOnceQuitIsAskedAndSkipsDrawingForSilentBackends) {
    RecordingBackend backend;
    backend.draws = false;
    FrameLoop loop(*runtime, backend, Pacer());
    EXPECT_EQ(loop.Run(3), 3);
    Application::Quit();
    // A quit asked beforehand still lets one step through, hence 1 and not 0.
    EXPECT_EQ(loop.Run(), 1);
    for (const std::string& call : backend.calls) {
        EXPECT_NE(call, "present");
    }
}

TEST_F(FrameLoopTest, NullBackendRefusesScreenshotsWithAWarning) {
    NullBackend backend;
    EXPECT_FALSE(backend.SaveScreenshot("shot.png"));
    EXPECT_TRUE(log.Contains("Screenshot not saved", LogType::Warning));
    EXPECT_FALSE(backend.Draws());
}
