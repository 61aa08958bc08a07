#include "app/Configuration.h"
#include "app/DemoScene.h"
#include "e2e/AppProcess.h"
#include "engine/backend/sdl/SdlImage.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/SpriteLibrary.h"
#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::App::DemoScene;
using Orvelle::Testing::AppLaunch;
using Orvelle::Testing::AppResult;
using Orvelle::Testing::RunAppBinary;

namespace {

constexpr int Width = 360;
constexpr int Height = 640;

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

/// A pixel to look at in a screenshot, in screen points (origin bottom-left), and what it shows.
struct KnownPixel {
    std::string what;
    int x = 0;
    int y = 0;
    Engine::Color expected;
};

/// The demo's known pixels at Width x Height: one from the 3D scene, two from the UI, the button
/// tinted by `buttonTint` (its selection state).
std::vector<KnownPixel> DemoPixels(Engine::Color buttonTint) {
    Engine::Vector3 beacon =
        DemoScene::MainCameraView(Width, Height).WorldToScreenPoint(DemoScene::BeaconPosition);
    // The button's colour is its sprite's, as the sprite asset gives it.
    Orvelle::App::Configuration configuration;
    std::ostringstream problems;
    EXPECT_TRUE(configuration.Load(Orvelle::App::Configuration::DefaultRoot(), {}, problems))
        << problems.str();
    const Engine::SpriteLook* button = Engine::SpriteLibrary::Find(DemoScene::ButtonSprite);
    EXPECT_NE(button, nullptr);
    return {
        {"the unlit beacon in the 3D scene", static_cast<int>(beacon.x), static_cast<int>(beacon.y),
         DemoScene::BeaconColor},
        {"the header, a plain UI image", 6, Height - 6, DemoScene::HeaderColor},
        {"the button's sprite, left of its label", Width / 2 - 110,
         static_cast<int>(DemoScene::ButtonCentreY),
         button != nullptr ? button->color * buttonTint : Engine::Color::Clear()},
    };
}

/// Checks the image's size and its known pixels, each channel within `tolerance` (0 to 255).
void ExpectDemoPicture(const std::filesystem::path& file, int tolerance,
                       Engine::Color buttonTint = Engine::ColorBlock{}.normalColor) {
    std::string error;
    auto image = Engine::LoadImageTexture(file, &error);
    ASSERT_NE(image, nullptr) << error;
    ASSERT_EQ(image->Width(), Width);
    ASSERT_EQ(image->Height(), Height);
    for (const KnownPixel& pixel : DemoPixels(buttonTint)) {
        Engine::Color seen = image->GetPixel(pixel.x, pixel.y);
        auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
        int worst = std::max({std::abs(byte(seen.r) - byte(pixel.expected.r)),
                              std::abs(byte(seen.g) - byte(pixel.expected.g)),
                              std::abs(byte(seen.b) - byte(pixel.expected.b))});
        EXPECT_LE(worst, tolerance) << pixel.what << " at " << pixel.x << ", " << pixel.y << ": expected #"
                                    << pixel.expected.ToHex() << ", found #" << seen.ToHex();
    }
}

class ScreenshotTest : public ::testing::Test {
protected:
    /// An offscreen run: no display, no sound card.
    AppResult RunOffscreen(std::vector<std::string> arguments) {
        AppLaunch launch;
        launch.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
        arguments.insert(arguments.end(),
                         {"--data-dir", (folder.Path() / "data").string(), "--size", "360x640"});
        AppResult result = RunAppBinary(arguments, folder.Path(), launch);
        EXPECT_FALSE(result.timedOut);
        return result;
    }
    std::string Script(const std::string& text) {
        std::ofstream(folder.Path() / "script.txt") << text;
        return (folder.Path() / "script.txt").string();
    }

    Orvelle::Testing::TempFolder folder;
};

TEST_F(ScreenshotTest, TheDemoDrawnOffscreenShowsItsSceneAndItsUi) {
    AppResult result = RunOffscreen({"--headless", "--demo", "--frames", "20", "--screenshot", "out.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "headless 360x640 drawn offscreen, 20 frames")) << result.out;
    EXPECT_TRUE(Has(result.out, "screenshot of frame 20 saved to 'out.png'")) << result.out;
    EXPECT_FALSE(Has(result.err, "placeholder")) << "every sprite the demo uses has a look:\n" << result.err;
    EXPECT_FALSE(Has(result.err, "no sprite named")) << result.err;
    ExpectDemoPicture(folder.Path() / "out.png", 1);
}

TEST_F(ScreenshotTest, ScriptScreenshotsAreTakenAtTheirFramesAndTapsReachObjectsByPath) {
    std::string script = Script("3 screenshot shots/early.png\n"
                                "5 tap DemoCanvas/TapButton\n"
                                "9 screenshot shots/late.png\n"
                                "12 tap DemoCanvas/NoSuchButton\n");
    AppResult result = RunOffscreen({"--headless", "--demo", "--frames", "30", "--script", script});
    EXPECT_EQ(result.exitCode, 1) << "the tap on a missing object fails the run";
    EXPECT_TRUE(Has(result.out, "drawn offscreen")) << "screenshots in a script make a headless run draw\n"
                                                    << result.out;
    EXPECT_TRUE(Has(result.err, "line 4: tap: no object at 'DemoCanvas/NoSuchButton' in the loaded scenes "
                                "(after frame 11)"))
        << result.err;
    ExpectDemoPicture(folder.Path() / "shots" / "early.png", 1);
    // The tap went through the raycast to the button: the finger still rests on it.
    ExpectDemoPicture(folder.Path() / "shots" / "late.png", 1, Engine::ColorBlock{}.highlightedColor);
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::ofstream(folder.Path() / "taken") << "a file where a folder should be";
    AppResult result =
        RunOffscreen({"--headless", "--demo", "--frames", "2", "--screenshot", "taken/out.png"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Has(result.err, "--screenshot: 'taken/out.png' was not saved")) << result.err;
}

// Only where a virtual display can be started; the window then shows the same picture.
TEST_F(ScreenshotTest, TheWindowUnderAVirtualDisplayShowsTheSamePicture) {
    const std::filesystem::path xvfbRun = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfbRun)) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    AppLaunch launch;
    launch.launcher = {xvfbRun.string(), "-a", "-s", "-screen 0 640x720x24"};
    // The display libraries keep a few allocations until the process ends; they are not ours.
    launch.environment = {
        {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
    AppResult result = RunAppBinary({"--demo", "--frames", "20", "--size", "360x640", "--screenshot",
                                     "win.png", "--data-dir", (folder.Path() / "data").string()},
                                    folder.Path(), launch);
    ASSERT_FALSE(result.timedOut);
    if (Has(result.out, "no window:")) {
        GTEST_SKIP() << "the virtual display did not start: " << result.out;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "window 360x640, 20 frames")) << result.out;
    ExpectDemoPicture(folder.Path() / "win.png", 3);
}

} // namespace
