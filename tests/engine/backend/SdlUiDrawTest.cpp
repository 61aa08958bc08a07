/*
 * Draws UI elements with SDL into memory and checks the saved picture pixel by pixel. The fixture
 * sets up a canvas with a red background over its full size, so a pixel that nothing else covers
 * reads red. Shoot ticks the scene, collects the UI in a draw list, presents it and loads the
 * screenshot. Coordinates count from the bottom-left, both for the rectangles and for the pixels
 * read back.
 */
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlImage.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureHandles.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EstimatedTextMeasurer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiRenderer.h"
#include "support/TempFolder.h"
#include "support/UiTestHelpers.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int Side = 200;

/// The UI drawn by the software renderer into memory, read back from a screenshot.
class SdlUiDrawTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UiTest::SetUp();
        SdlBackendOptions options;
        options.width = Side;
        options.height = Side;
        options.offscreen = true;
        // Only pictures are checked here, so the backend is created without sound.
        options.audio = false;
        std::string error;
        backend = SdlBackend::Create(options, &error);
        ASSERT_NE(backend, nullptr) << error;
        canvas = MakeCanvas();
        MakeImage("Background", T(canvas), 0, 0, Side, Side)->SetColor(Color::Red());
    }
    void TearDown() override {
        backend.reset();
        UiTest::TearDown();
    }

    // The tick comes first so that changes made since the last shot are in the picture. The
    // RenderFrame is empty, so only the overlay is drawn. The same file is written on each call,
    // and the result may be null, so callers assert on it.
    std::shared_ptr<Texture2D> Shoot() {
        Tick();
        DrawList2D overlay;
        UiRenderer().Draw(overlay);
        backend->Present(RenderFrame{}, overlay);
        EXPECT_TRUE(backend->SaveScreenshot(folder.Path() / "ui.png"));
        return LoadImageTexture(folder.Path() / "ui.png");
    }
    // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, where a plain cast would give
    // 127.
    static int Byte(float v) { return static_cast<int>(std::lround(v * 255.0f)); }

    std::unique_ptr<SdlBackend> backend;
    Canvas* canvas = nullptr;
    Orvelle::Testing::TempFolder folder;
};

TEST_F(SdlUiDrawTest, MasksClipFillsCoverTheirPartAndGroupsFade) {
    RectTransform* window = MakeRect("Window", T(canvas), 20, 20, 60, 60);
    window->GetGameObject()->AddComponent<RectMask>();
    // The offset of -20 from the window puts the content at 0 to 100 on the canvas, while the mask
    // spans 20 to 80. Without clipping, the samples at (10, 10) and (85, 50) would be green.
    MakeImage("Content", window, -20, -20, 100, 100)->SetColor(Color::Green());

    Image* bar = MakeImage("Bar", T(canvas), 100, 100, 80, 40);
    bar->SetColor(Color::Blue());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The bar spans x 100 to 180, so half of it ends at 140: 110 is filled, and at 170 the
    // background shows.
    bar->SetFillAmount(0.5f);

    RectTransform* faded = MakeRect("Faded", T(canvas), 100, 20, 40, 40);
    // The alpha sits on the parent, so the white child must take it over from the group.
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("White", faded, 0, 0, 40, 40);

    auto image = Shoot();
    ASSERT_NE(image, nullptr);
    // Exact comparison works for these colours because their channels are 0 or 1, which a byte
    // holds without rounding.
    EXPECT_EQ(image->GetPixel(30, 30), Color::Green()) << "inside the mask";
    EXPECT_EQ(image->GetPixel(10, 10), Color::Red()) << "the content is cut at the mask";
    EXPECT_EQ(image->GetPixel(85, 50), Color::Red());
    EXPECT_EQ(image->GetPixel(110, 120), Color::Blue()) << "the filled half";
    EXPECT_EQ(image->GetPixel(170, 120), Color::Red()) << "the empty half";
    Color half = image->GetPixel(120, 40);
    EXPECT_NEAR(Byte(half.r), 255, 3);
    EXPECT_NEAR(Byte(half.g), 128, 3) << "white at half alpha over red";
    EXPECT_NEAR(Byte(half.b), 128, 3);
}

TEST_F(SdlUiDrawTest, APartOfATextureShowsTheTexelsItsCoordinatesName) {
    // Four texels: bottom row blue, yellow; top row green, white (rows run up).
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::Blue());
    texture->SetPixel(1, 0, Color::Yellow());
    texture->SetPixel(0, 1, Color::Green());
    texture->SetPixel(1, 1, Color::White());
    texture->Apply();
    struct Case {
        Rect uv;
        Color shown;
    };
    // The rectangles give x, y, width and height as fractions of the texture. Starting at (0.5,
    // 0.5) with a size of 0.5 names the top-right texel, which is white.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f, 0.5f, 0.5f}, Color::White()},
        {{0.0f, 0.5f, 0.5f, 0.5f}, Color::Green()},
        {{0.5f, 0.0f, 0.5f, 0.5f}, Color::Yellow()},
        {{0.0f, 0.0f, 0.5f, 0.5f}, Color::Blue()},
    };
    auto* raw = MakeRect("Raw", T(canvas), 50, 50, 100, 100)->GetGameObject()->AddComponent<RawImage>();
    // RawImage takes a published handle here, not the texture itself. The handles are kept outside
    // the fixture, so the test clears them at its end.
    raw->SetTexture(TextureHandles::Publish(texture));
    for (const Case& c : cases) {
        raw->SetUvRect(c.uv);
        auto image = Shoot();
        ASSERT_NE(image, nullptr);
        // The element spans 50 to 150, so 60 and 140 lie near opposite corners. Both must show the
        // same texel, with nothing of its neighbours mixed in.
        EXPECT_EQ(image->GetPixel(60, 60), c.shown) << c.uv.x << ", " << c.uv.y;
        EXPECT_EQ(image->GetPixel(140, 140), c.shown) << c.uv.x << ", " << c.uv.y;
        EXPECT_EQ(image->GetPixel(45, 45), Color::Red()) << "nothing outside the rectangle";
    }
    TextureHandles::Clear();
}

TEST_F(SdlUiDrawTest, TextIsMeasuredWithTheWindowsFontAndDrawnInsideTheBoxItWasLaidOutIn) {
    if (!backend->HasFont()) {
        GTEST_SKIP() << "no font installed";
    }
    ITextMeasurer& font = TextMeasurer::Current();
    EXPECT_GT(font.LineWidth("WWWW", 20.0f, false), 2.0f * font.LineWidth("iiii", 20.0f, false))
        << "the real font's glyphs differ in width; the estimate's do not";

    RectTransform* rect = MakeRect("Label", T(canvas), 10, 100, 180, 60);
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(24.0f);
    text->SetColor(Color::Black());
    text->SetText("Hi there");
    // Measured while the backend lives, because Current() falls back to the estimate once it is
    // gone.
    const float width = font.LineWidth("Hi there", 24.0f, false);
    const float height = font.LineHeight(24.0f, false);
    auto image = Shoot();
    ASSERT_NE(image, nullptr);
    // Dark pixels only inside the laid-out box: from the rectangle's top-left, width x one line.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // The background's red is 1 and the text's is 0, so this one channel tells them apart.
            bool dark = image->GetPixel(x, y).r < 0.5f;
            // The label's top edge is at 100 + 60 = 160 and rows count upwards, so one line of
            // text reaches down to 160 - height. One pixel of slack on the right and at the bottom
            // allows for fractional sizes.
            bool inBox = x >= 10 && x < 10 + width + 1 && y >= 160 - height - 1 && y < 160;
            (inBox ? inside : outside) += dark ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);

    backend.reset();
    EstimatedTextMeasurer estimate;
    EXPECT_FLOAT_EQ(TextMeasurer::Current().LineWidth("WWWW", 20.0f, false),
                    estimate.LineWidth("WWWW", 20.0f, false))
        << "the estimate is back once the window's font is gone";
}

} // namespace
