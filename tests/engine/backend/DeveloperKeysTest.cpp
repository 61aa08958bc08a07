/*
 * Drives the developer keys through queued input events. F12 travels through a whole frame loop to
 * a backend that records the screenshot paths it is given, while backquote is followed by a tick
 * and an explicit DeveloperKeys::Update. Keys, captures and the data path are reached through
 * static calls, so the fixture resets them between tests and points the data path at a temporary
 * folder.
 */
#include "engine/backend/DeveloperKeys.h"

#include "engine/backend/FrameLoop.h"
#include "engine/backend/IBackend.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Remembers the screenshots it is asked for.
class ShotBackend : public IBackend {
public:
    void PollEvents() override {}
    void Present(const RenderFrame&, const DrawList2D&) override {}
    void PlayAudio(AudioMixer&) override {}
    bool SaveScreenshot(const std::filesystem::path& path) override {
        saved.push_back(path);
        return true;
    }
    [[nodiscard]] bool Draws() const override { return true; }

    std::vector<std::filesystem::path> saved;
};

class DeveloperKeysTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetPersistentDataPath(data.Path());
        DeveloperKeys::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Application::Reset();
        ScreenCapture::Reset();
        DeveloperKeys::Reset();
    }
    // Queues press and release together, so one call before the next Step or Tick is a complete
    // tap.
    void Press(KeyCode key) {
        Input::Enqueue(KeyDown{key});
        Input::Enqueue(KeyUp{key});
    }

    Orvelle::Testing::TempFolder data;
};

TEST_F(DeveloperKeysTest, F12SavesTheFrameItWasPressedInIntoTheDataFolder) {
    ShotBackend backend;
    FrameLoop loop(*runtime, backend);
    // Frame 1 passes without a key, so the press falls in frame 2 and the file name must end in
    // "-2.png".
    loop.Step(1.0 / 60);
    Press(KeyCode::F12);
    loop.Step(1.0 / 60);
    loop.Step(1.0 / 60);
    ASSERT_EQ(backend.saved.size(), 1u) << "one press, one picture";
    const std::filesystem::path& shot = backend.saved[0];
    EXPECT_EQ(shot.parent_path(), data.Path() / "Screenshots");
    const std::string name = shot.filename().string();
    EXPECT_TRUE(name.starts_with("screenshot-")) << name;
    EXPECT_TRUE(name.ends_with("-2.png")) << "named after its frame: " << name;
    // Only lengths are compared, so the middle of the name may differ between the two calls as
    // long as its width does not.
    EXPECT_EQ(DeveloperKeys::ScreenshotPath(2).filename().string().size(), name.size());
}

TEST_F(DeveloperKeysTest, BackquoteOpensAndClosesTheDebugConsole) {
    EXPECT_FALSE(DeveloperKeys::DebugConsoleOpen());
    Press(KeyCode::Backquote);
    Tick();
    DeveloperKeys::Update();
    EXPECT_TRUE(DeveloperKeys::DebugConsoleOpen());
    // A second tick without a new press.
    Tick();
    DeveloperKeys::Update();
    EXPECT_TRUE(DeveloperKeys::DebugConsoleOpen()) << "a key held or released does not flip it again";
    Press(KeyCode::Backquote);
    Tick();
    DeveloperKeys::Update();
    EXPECT_FALSE(DeveloperKeys::DebugConsoleOpen());
}

} // namespace
