#include "app/ConfigFolder.h"
#include "app/Configuration.h"
#include "app/DemoScene.h"
#include "e2e/AppProcess.h"
#include "engine/backend/sdl/SdlImage.h"
#include "engine/core/Screen.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiTesting.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/demo/DemoPanel.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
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
/// The demo's UI is laid out at its reference size; this screen has its proportions.
constexpr float UiScale = Width / DemoScene::ReferenceResolution.x;

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

/// A pixel to look at in a screenshot, in screen points (origin bottom-left), what it shows and
/// how far each channel may be off (0 to 255).
struct KnownPixel {
    std::string what;
    int x = 0;
    int y = 0;
    Engine::Color expected;
    int tolerance = 1;
};

/// Where the demo's panel window is once shown, and its colour: read from the panel itself, shown
/// on a headless runtime with the same screen.
class PanelWindow : public Orvelle::Testing::EngineTest {
public:
    KnownPixel Pixel() {
        SetUp();
        Engine::Screen::SetSize(Width, Height);
        Orvelle::Core::Ui::RegisterDemoPanelScene(runtime->Scenes());
        Orvelle::Core::Ui::UiManager panels;
        panels.ShowUiPanel(Orvelle::Core::Ui::DemoPanel::SceneName, false);
        Tick(30);
        KnownPixel pixel;
        if (Engine::GameObject* window = Engine::UiTesting::FindByPath("DemoPanel/Dummy/Window")) {
            Engine::Rect rect = Engine::RectTransform::Of(window)->GetScreenRect();
            // Near its top-left corner, away from the title; it lets a little of the scene through.
            pixel = {"the demo panel's window", static_cast<int>(rect.XMin()) + 8,
                     static_cast<int>(rect.YMax()) - 8, window->GetComponent<Engine::Image>()->GetColor(),
                     14};
        }
        TearDown();
        Engine::Screen::Reset();
        return pixel;
    }

private:
    void TestBody() override {}
};

/// The demo's known pixels at Width x Height.
struct DemoPixels {
    KnownPixel beacon;
    KnownPixel header;
    KnownPixel button;
    KnownPixel panel;

    /// The button shown in its selection state's tint.
    static DemoPixels Make(Engine::Color buttonTint = Engine::ColorBlock{}.normalColor) {
        DemoPixels pixels;
        Engine::Vector3 beacon =
            DemoScene::MainCameraView(Width, Height).WorldToScreenPoint(DemoScene::BeaconPosition);
        pixels.beacon = {"the unlit beacon in the 3D scene", static_cast<int>(beacon.x),
                         static_cast<int>(beacon.y), DemoScene::BeaconColor};
        pixels.header = {"the header, a plain UI image", 6, Height - 6, DemoScene::HeaderColor};
        // The button's colour is its sprite's, as the sprite asset gives it.
        Orvelle::App::Configuration configuration;
        std::ostringstream problems;
        EXPECT_TRUE(configuration.Load(Orvelle::App::ConfigFolder(), {}, problems)) << problems.str();
        const Engine::SpriteLook* look = Engine::SpriteLibrary::Find(DemoScene::ButtonSprite);
        EXPECT_NE(look, nullptr);
        pixels.button = {"the button's sprite, left of its label",
                         static_cast<int>(Width / 2 - 110 * UiScale),
                         static_cast<int>(DemoScene::ButtonCentreY * UiScale),
                         look != nullptr ? look->color * buttonTint : Engine::Color::Clear()};
        pixels.panel = PanelWindow().Pixel();
        return pixels;
    }
};

/// Checks the image's size and its known pixels.
void ExpectPicture(const std::filesystem::path& file, const std::vector<KnownPixel>& pixels) {
    std::string error;
    auto image = Engine::LoadImageTexture(file, &error);
    ASSERT_NE(image, nullptr) << error;
    ASSERT_EQ(image->Width(), Width);
    ASSERT_EQ(image->Height(), Height);
    for (const KnownPixel& pixel : pixels) {
        Engine::Color seen = image->GetPixel(pixel.x, pixel.y);
        auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
        int worst = std::max({std::abs(byte(seen.r) - byte(pixel.expected.r)),
                              std::abs(byte(seen.g) - byte(pixel.expected.g)),
                              std::abs(byte(seen.b) - byte(pixel.expected.b))});
        EXPECT_LE(worst, pixel.tolerance)
            << file.filename() << ", " << pixel.what << " at " << pixel.x << ", " << pixel.y << ": expected #"
            << pixel.expected.ToHex() << ", found #" << seen.ToHex();
    }
}

/// True when the pixel is far from what it would show (the object is not there).
bool Differs(const std::filesystem::path& file, const KnownPixel& pixel) {
    auto image = Engine::LoadImageTexture(file);
    if (image == nullptr) {
        return false;
    }
    Engine::Color seen = image->GetPixel(pixel.x, pixel.y);
    float worst = std::max({std::abs(seen.r - pixel.expected.r), std::abs(seen.g - pixel.expected.g),
                            std::abs(seen.b - pixel.expected.b)});
    return worst > 0.15f;
}

// The panel shows, Escape closes it, the button is tapped by its path.
constexpr const char* DemoScript = "30 screenshot shots/panel.png\n"
                                   "31 key Escape\n"
                                   "50 screenshot shots/scene.png\n"
                                   "51 tap DemoCanvas/TapButton\n"
                                   "55 screenshot shots/tapped.png\n";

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
    std::filesystem::path Shot(const char* name) const { return folder.Path() / "shots" / name; }

    /// The pictures DemoScript saves.
    void ExpectScriptPictures(const DemoPixels& pixels, const DemoPixels& tapped, int extraTolerance) {
        auto widen = [extraTolerance](std::vector<KnownPixel> list) {
            for (KnownPixel& pixel : list) {
                pixel.tolerance += extraTolerance;
            }
            return list;
        };
        ExpectPicture(Shot("panel.png"), widen({pixels.header, pixels.button, pixels.panel}));
        ExpectPicture(Shot("scene.png"), widen({pixels.beacon, pixels.header, pixels.button}));
        EXPECT_TRUE(Differs(Shot("scene.png"), pixels.panel)) << "Escape closed the panel";
        // The tap went through the raycast to the button: the finger still rests on it.
        ExpectPicture(Shot("tapped.png"), widen({tapped.button}));
    }

    Orvelle::Testing::TempFolder folder;
};

TEST_F(ScreenshotTest, TheDemoDrawnOffscreenShowsItsPanelOverItsSceneAndUi) {
    AppResult result = RunOffscreen({"--headless", "--demo", "--frames", "30", "--screenshot", "out.png"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "headless 360x640 drawn offscreen, 30 frames")) << result.out;
    EXPECT_TRUE(Has(result.out, "screenshot of frame 30 saved to 'out.png'")) << result.out;
    EXPECT_FALSE(Has(result.err, "placeholder")) << "every sprite the demo uses has a look:\n" << result.err;
    EXPECT_FALSE(Has(result.err, "no sprite named")) << result.err;
    DemoPixels pixels = DemoPixels::Make();
    ExpectPicture(folder.Path() / "out.png", {pixels.header, pixels.button, pixels.panel});
}

TEST_F(ScreenshotTest, ScriptScreenshotsAreTakenAtTheirFramesAndTapsReachObjectsByPath) {
    std::string script = Script(std::string(DemoScript) + "58 tap DemoCanvas/NoSuchButton\n");
    AppResult result = RunOffscreen({"--headless", "--demo", "--frames", "80", "--script", script});
    EXPECT_EQ(result.exitCode, 1) << "the tap on a missing object fails the run";
    EXPECT_TRUE(Has(result.out, "drawn offscreen")) << "screenshots in a script make a headless run draw\n"
                                                    << result.out;
    EXPECT_TRUE(Has(result.err, "line 6: tap: no object at 'DemoCanvas/NoSuchButton' in the loaded scenes "
                                "(after frame 57)"))
        << result.err;
    ExpectScriptPictures(DemoPixels::Make(), DemoPixels::Make(Engine::ColorBlock{}.highlightedColor), 0);
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::ofstream(folder.Path() / "taken") << "a file where a folder should be";
    AppResult result =
        RunOffscreen({"--headless", "--demo", "--frames", "2", "--screenshot", "taken/out.png"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Has(result.err, "--screenshot: 'taken/out.png' was not saved")) << result.err;
}

// Only where a virtual display can be started; the window then shows the same pictures.
TEST_F(ScreenshotTest, TheWindowUnderAVirtualDisplayShowsTheSamePictures) {
    const std::filesystem::path xvfbRun = "/usr/bin/xvfb-run";
    if (!std::filesystem::exists(xvfbRun)) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    AppLaunch launch;
    launch.launcher = {xvfbRun.string(), "-a", "-s", "-screen 0 640x720x24"};
    // The display libraries keep a few allocations until the process ends; they are not ours.
    launch.environment = {
        {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}};
    AppResult result = RunAppBinary({"--demo", "--frames", "56", "--size", "360x640", "--script",
                                     Script(DemoScript), "--data-dir", (folder.Path() / "data").string()},
                                    folder.Path(), launch);
    ASSERT_FALSE(result.timedOut);
    if (Has(result.out, "no window:")) {
        GTEST_SKIP() << "the virtual display did not start: " << result.out;
    }
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "window 360x640, 56 frames")) << result.out;
    ExpectScriptPictures(DemoPixels::Make(), DemoPixels::Make(Engine::ColorBlock{}.highlightedColor), 2);
}

} // namespace
