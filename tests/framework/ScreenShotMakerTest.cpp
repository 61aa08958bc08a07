/*
 * Drives the screenshot component frame by frame and records which files it asks for. Make creates
 * and configures the component and ticks once; a test then queues a key press, and Frames ticks on
 * while collecting the requests that ScreenCapture received. The data path, the capture requests
 * and the capture frame rate are static state that TearDown resets. The tests look at file names,
 * counts and timing, not at image contents.
 */
#include "framework/screenshotmaker/ScreenShotMaker.h"

#include "engine/backend/ScreenCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::ScreenshotMaker;

namespace {

class ScreenShotMakerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetPersistentDataPath(dir.Path());
        Engine::ScreenCapture::Reset();
    }
    void TearDown() override {
        // The base fixture goes down before the static state is reset, so whatever its shutdown
        // does to that state is undone too.
        EngineTest::TearDown();
        Engine::ScreenCapture::Reset();
        Engine::Time::SetCaptureFramerate(0);
        Engine::Application::Reset();
    }

    ScreenShotMaker* Make(ScreenShotMakerConfig config) {
        auto* maker = Engine::GameObject::Create("ScreenShotMaker")->AddComponent<ScreenShotMaker>();
        maker->Configure(std::move(config));
        // Lets the component go through one frame before the test sends its first key press.
        Tick();
        return maker;
    }
    // Without platforms a picture is not restricted and is taken wherever the test runs.
    static ScreenShotSize Picture(const std::string& name, std::vector<std::string> platforms = {}) {
        ScreenShotSize size;
        size.Name = name;
        size.Size = {1242, 2688};
        size.EnabledPlatforms = std::move(platforms);
        return size;
    }
    // Down and up are queued together, so the key does not stay held in later frames.
    static void Press(Engine::KeyCode key) {
        Engine::Input::Enqueue(Engine::KeyDown{key});
        Engine::Input::Enqueue(Engine::KeyUp{key});
    }
    /// The file names asked for in each of the next `frames` frames.
    std::vector<std::vector<std::string>> Frames(int frames) {
        std::vector<std::vector<std::string>> taken;
        for (int i = 0; i < frames; ++i) {
            Tick();
            // Added even when the frame brings no request, so an index into the result is always
            // the frame's number counted from 0.
            taken.emplace_back();
            // Requests are taken after each tick rather than once at the end, because only this
            // tells in which frame each one was made.
            for (const auto& path : Engine::ScreenCapture::TakeRequests()) {
                taken.back().push_back(path.filename().string());
            }
        }
        return taken;
    }

    // As a member the folder lives until after TearDown, which resets the data path that points to
    // it.
    Orvelle::Testing::TempDir dir;
};

} // namespace

TEST_F(ScreenShotMakerTest, WithoutWaitingTwoPicturesComeOnConsecutiveFramesIntoTheDataFolder) {
    ScreenShotMakerConfig config;
    config.frames = 0;
    config.ScreenShotSizes = {Picture("Menu"), Picture("Fight")};
    ScreenShotMaker* maker = Make(config);
    Press(Engine::KeyCode::F1);
    auto taken = Frames(4);
    ASSERT_EQ(taken[0].size(), 1u);
    ASSERT_EQ(taken[1].size(), 1u);
    EXPECT_TRUE(taken[2].empty());
    // A search limited to position 0 can match only at the start, which makes this a prefix test.
    // What follows the size is left open.
    EXPECT_EQ(taken[0][0].rfind("Menu_1242x2688_", 0), 0u) << taken[0][0];
    EXPECT_EQ(taken[1][0].rfind("Fight_1242x2688_", 0), 0u);
    EXPECT_EQ(maker->ScreenShotPath(), dir.Path() / "~" / "ScreenShots");
    EXPECT_TRUE(std::filesystem::is_directory(maker->ScreenShotPath()));
    EXPECT_FALSE(maker->IsRunning());
    EXPECT_EQ(Engine::Time::CaptureFramerate(), 0);
}

TEST_F(ScreenShotMakerTest, EachPictureWaitsItsFramesWithGameTimeStill) {
    ScreenShotMakerConfig config;
    config.frames = 3;
    config.ScreenShotSizes = {Picture("Menu")};
    Make(config);
    Press(Engine::KeyCode::F1);
    auto first = Frames(1); // the run starts in this frame, after its time has passed
    const float before = Engine::Time::CurrentTime();
    auto taken = Frames(4);
    EXPECT_TRUE(first[0].empty() && taken[0].empty() && taken[1].empty());
    // The picture comes three ticks after the starting frame, matching frames = 3; the starting
    // frame and the next two stay empty.
    EXPECT_EQ(taken[2].size(), 1u);
    // Four ticks may move the clock by less than a millionth of a second in total, so it has to be
    // practically still but not exactly so.
    EXPECT_LT(Engine::Time::CurrentTime() - before, 1e-6f);
}

TEST_F(ScreenShotMakerTest, PicturesOfOtherPlatformsAreSkippedUnlessAllAreAsked) {
    for (bool all : {false, true}) {
        ScreenShotMakerConfig config;
        config.frames = 0;
        config.MakeScreenshotsForAllPlatforms = all;
        config.ScreenShotSizes = {Picture("Phone", {"IPhonePlayer"}), Picture("Desk", {"Linux"})};
        ScreenShotMaker* maker = Make(config);
        Press(Engine::KeyCode::F1);
        auto taken = Frames(3);
        // The sum leaves open which frame holds the picture. The count of 1 relies on the tests
        // running on the platform named "Linux".
        EXPECT_EQ(taken[0].size() + taken[1].size(), all ? 2u : 1u);
        // The next pass makes its own component, and one left over would react to F1 as well. The
        // tick that follows lets the destruction take effect.
        Engine::Object::Destroy(maker->GetGameObject());
        Tick();
    }
}

TEST_F(ScreenShotMakerTest, AStartDuringARunIsIgnored) {
    ScreenShotMakerConfig config;
    config.frames = 1;
    config.ScreenShotAnyKey = true;
    config.ScreenShotSizes = {Picture("A"), Picture("B")};
    Make(config);
    Press(Engine::KeyCode::F1); // the key and "any key" both ask in one frame
    Tick();
    // With any key enabled, Space asks for another run while the first is still busy. If it were
    // granted, the count would reach four instead of two.
    Press(Engine::KeyCode::Space);
    auto taken = Frames(6);
    int pictures = 0;
    for (const auto& frame : taken) {
        pictures += static_cast<int>(frame.size());
    }
    EXPECT_EQ(pictures, 2);
}

TEST_F(ScreenShotMakerTest, AddToIphoneGivesThePlatformToPicturesWithout) {
    ScreenShotMakerConfig config;
    config.ScreenShotSizes = {Picture("Menu"), Picture("Desk", {"Linux"})};
    ScreenShotMaker* maker = Make(config);
    maker->AddEmptyPlatformsToIphone();
    EXPECT_EQ(maker->Config().ScreenShotSizes[0].EnabledPlatforms,
              (std::vector<std::string>{"IPhonePlayer"}));
    EXPECT_EQ(maker->Config().ScreenShotSizes[1].EnabledPlatforms, (std::vector<std::string>{"Linux"}));
    EXPECT_TRUE(log.Has("Added to Menu"));
}
