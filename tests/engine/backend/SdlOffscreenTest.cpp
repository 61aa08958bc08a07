/*
 * Renders small scenes through SdlBackend without a display, saves them as PNG files, loads them
 * back and compares single pixels. Shoot takes a scene from frame building to the reloaded
 * picture, At turns a world point into a pixel through the camera, and ExpectColor compares with a
 * small tolerance. The fixture creates the backend first and then a main camera, and each test
 * adds its own objects. The last test also checks that the backend's glyph atlas is current only
 * while the backend lives.
 */
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlGlyphAtlas.h"
#include "engine/backend/sdl/SdlImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/GlyphParticles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int Width = 270;
constexpr int Height = 480;
const Color Background{0.1f, 0.2f, 0.4f, 1.0f};

/// A camera and two boxes drawn with the software renderer, with no display and no sound card.
class SdlOffscreenTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts video and audio, so they must be set before
        // SdlBackend::Create. The dummy drivers need neither a display nor a sound device.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        RenderSettings::Reset();
        // The test's name in the folder name keeps the tests apart, and remove_all clears whatever
        // an earlier run left there.
        dir = std::filesystem::temp_directory_path() /
              ("orvelle-offscreen-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);

        SdlBackendOptions options;
        options.width = Width;
        options.height = Height;
        options.offscreen = true;
        std::string error;
        backend = SdlBackend::Create(options, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies use `backend` and
        // `camera` without null checks.
        ASSERT_NE(backend, nullptr) << error;

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        // The camera looks along +z from here, so a smaller z is nearer and the faces it sees have
        // the normal (0, 0, -1).
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetBackgroundColor(Background);
    }
    void TearDown() override {
        backend.reset();
        EngineTest::TearDown();
        RenderSettings::Reset();
        Screen::Reset();
        std::filesystem::remove_all(dir);
    }

    // At scale 2 the faces lie 1 unit from `position`, so a box at z = 0 shows its front at z =
    // -1, the depth at which the tests sample it. The renderer is returned so that a caller can
    // still reach the object, for example to change its layer.
    static MeshRenderer* Box(const std::string& name, Vector3 position, Color color, bool lit) {
        GameObject* box = PrimitiveMesh::CreateObject(PrimitiveType::Cube, name);
        box->GetTransform()->SetPosition(position);
        box->GetTransform()->SetLocalScale({2, 2, 2});
        auto* renderer = box->GetComponent<MeshRenderer>();
        renderer->GetMaterial().SetColor(color);
        renderer->GetMaterial().SetLit(lit);
        return renderer;
    }

    // Builds the frame anew on each call, so material changes since the last shot show up. Nothing
    // here creates the "shots" folder, so saving has to make missing folders too. The checks
    // inside are not fatal and the result can be null, which is why callers assert on it before
    // reading pixels.
    std::shared_ptr<Texture2D> Shoot(const DrawList2D& overlay = {},
                                     std::vector<TexturePicture> pictures = {}) {
        RenderFrame frame = RenderListBuilder::BuildFrame();
        frame.pictures = std::move(pictures);
        backend->Present(frame, overlay);
        auto path = dir / "shots" / "frame.png";
        EXPECT_TRUE(backend->SaveScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
        std::string error;
        auto image = LoadImageTexture(path, &error);
        EXPECT_NE(image, nullptr) << error;
        return image;
    }

    /// The pixel where the camera sees `world`.
    static Color At(const Texture2D& image, const Camera& cam, Vector3 world) {
        // Screen points and texture pixels both count rows from the bottom, so y is used without a
        // flip. The casts drop the fraction and pick the pixel that holds the point.
        Vector3 p = cam.WorldToScreenPoint(world);
        return image.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Allows 1.5 steps of an 8-bit channel. Some expected values have no exact byte: the
    // background's red of 0.1 is 25.5 out of 255. Alpha is not compared.
    static void ExpectColor(Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.r, 1.5f / 255) << where;
        EXPECT_NEAR(actual.g, expected.g, 1.5f / 255) << where;
        EXPECT_NEAR(actual.b, expected.b, 1.5f / 255) << where;
    }

    std::filesystem::path dir;
    std::unique_ptr<SdlBackend> backend;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(SdlOffscreenTest, DrawsTwoBoxesIntoAPngOfTheWindowSize) {
    EXPECT_TRUE(backend->IsOffscreen());
    EXPECT_EQ(Screen::Width(), Width);
    EXPECT_EQ(Screen::Height(), Height);
    // The boxes sit in opposite quarters, so a picture mirrored on one axis would put a box where
    // the background is expected, and one mirrored on both would swap the colours.
    Box("Red", {-1.5f, 1.5f, 0}, Color::Red(), false);
    Box("Green", {1.5f, -1.5f, 0}, Color::Green(), false);

    auto image = Shoot();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), Width);
    EXPECT_EQ(image->Height(), Height);
    ExpectColor(At(*image, *camera, {-1.5f, 1.5f, -1}), Color::Red(), "red box");
    ExpectColor(At(*image, *camera, {1.5f, -1.5f, -1}), Color::Green(), "green box");
    // The other diagonal holds neither box: the background shows, in both corners of the picture.
    ExpectColor(At(*image, *camera, {1.5f, 1.5f, -1}), Background, "empty quarter");
    // Two pixels in from the edge at either end: the last column is Width - 1, so Width - 3
    // mirrors 2.
    ExpectColor(image->GetPixel(2, 2), Background, "bottom-left corner");
    ExpectColor(image->GetPixel(Width - 3, Height - 3), Background, "top-right corner");
}

TEST_F(SdlOffscreenTest, NearBoxCoversFarBoxAndLightShadesItsFace) {
    // The light travels along +z and meets the front faces head on.
    RenderSettings::SetLightDirection({0, 0, 1});
    RenderSettings::SetAmbientIntensity(0.3f);
    RenderSettings::SetLightIntensity(0.5f);
    // Created before the far box, so drawing in plain creation order would paint red over it where
    // the two overlap.
    Box("Near", {0, 0, 0}, Color::White(), true);
    // It spans x 1 to 3 with its front at z = 5, 15 units from the camera. In perspective its left
    // edge appears at 1 * 9 / 15 = 0.6 on the near face, 9 units away, so the sample at x = 0.8
    // lies where both boxes compete. It is unlit, so its red stays pure.
    Box("Far", {2, 0, 6}, Color::Red(), false);

    auto image = Shoot();
    ASSERT_NE(image, nullptr);
    // The expected shade comes from ShadeLit with the same settings, so this checks that the
    // backend applies that formula, not the formula itself.
    Color lit = ShadeLit(Color::White(), {0, 0, -1}, {0, 0, 1}, 0.3f, 0.5f);
    ExpectColor(At(*image, *camera, {0, 0, -1}), lit, "near face");
    // This part of the near face hides the far box's left edge.
    ExpectColor(At(*image, *camera, {0.8f, 0, -1}), lit, "near face in front of the far box");
    // Seen at the near face's depth, x = 2.5 becomes 2.5 * 9 / 15 = 1.5, clear of the near box,
    // which ends at 1.
    ExpectColor(At(*image, *camera, {2.5f, 0, 5}), Color::Red(), "far box beside it");
}

TEST_F(SdlOffscreenTest, OverlayDrawsOnTopWithRenderTexturesAndText) {
    Box("Red", {0, 0, 0}, Color::Red(), false);

    // A second camera draws a green box into a texture that the overlay then shows.
    auto target = std::make_shared<RenderTexture>(64, 64);
    GameObject* previewObject = GameObject::Create("Preview Camera");
    // The preview scene stands 100 units to the side, so its camera does not see the red box.
    previewObject->GetTransform()->SetPosition({100, 0, -5});
    auto* preview = previewObject->AddComponent<Camera>();
    preview->SetTargetTexture(target);
    preview->SetBackgroundColor(Color::Black());
    MeshRenderer* green = Box("Green", {100, 0, 0}, Color::Green(), false);
    green->GetGameObject()->SetLayer(5);
    // Clears bit 5 and leaves every other layer visible to the main camera.
    camera->SetCullingMask(~(1 << 5));

    DrawList2D overlay;
    overlay.AddRect(Rect{0, 0, 40, 40}, Color::Blue());
    // The rectangle has the texture's own size, so one texel lands on one pixel: the sample at
    // (Width - 62, 2) reads texel (2, 2), outside the green box.
    overlay.AddImage(Rect{Width - 64.0f, 0, 64, 64}, target);
    overlay.AddText({"Hi", Rect{10, Height - 60.0f, 200, 50}, 40.0f, Color::White()});

    auto image = Shoot(overlay);
    ASSERT_NE(image, nullptr);
    ExpectColor(image->GetPixel(20, 20), Color::Blue(), "overlay rectangle");
    ExpectColor(image->GetPixel(Width - 32, 32), Color::Green(), "render texture shown by the overlay");
    ExpectColor(image->GetPixel(Width - 62, 2), Color::Black(), "render texture background");
    ExpectColor(At(*image, *camera, {0, 0, -1}), Color::Red(), "main camera skips the preview layer");

    // The machine may have no usable font, so the text is checked only when the backend found one.
    if (backend->HasFont()) {
        int bright = 0;
        for (int y = Height - 60; y < Height - 10; ++y) {
            for (int x = 10; x < 80; ++x) {
                // The background's green is 0.2, so a value above 0.9 counts only pixels the white
                // glyphs cover almost fully and leaves out blended edges.
                bright += image->GetPixel(x, y).g > 0.9f ? 1 : 0;
            }
        }
        EXPECT_GT(bright, 20) << "text pixels";
        Vector2 size = backend->MeasureText("Hi", 40.0f);
        EXPECT_GT(size.x, 20.0f);
        EXPECT_GT(size.y, 30.0f);
    }
}

TEST_F(SdlOffscreenTest, TexturesAreDrawnAndTheirOffsetWrapsThem) {
    auto stripes = std::make_shared<Texture2D>(2, 1);
    stripes->SetPixel(0, 0, Color::Red());
    stripes->SetPixel(1, 0, Color::Blue());
    stripes->Apply();
    GameObject* quad = PrimitiveMesh::CreateObject(PrimitiveType::Quad, "Strip");
    // Four units wide means x from -2 to 2, so each of the two texels covers 2 units and the
    // samples at -1 and 1 hit their middles.
    quad->GetTransform()->SetLocalScale({4, 4, 1});
    Material& material = quad->GetComponent<MeshRenderer>()->GetMaterial();
    material.SetLit(false);
    material.SetMainTexture(stripes);

    auto plain = Shoot();
    ASSERT_NE(plain, nullptr);
    ExpectColor(At(*plain, *camera, {-1, 0, 0}), Color::Red(), "left half");
    ExpectColor(At(*plain, *camera, {1, 0, 0}), Color::Blue(), "right half");

    // The left sample moves from u = 0.25 to 0.75 and reads blue. The right one moves from 0.75 to
    // 1.25, which has to wrap to 0.25 to read red.
    material.SetMainTextureOffset({0.5f, 0});
    auto shifted = Shoot();
    ASSERT_NE(shifted, nullptr);
    ExpectColor(At(*shifted, *camera, {-1, 0, 0}), Color::Blue(), "left half, shifted");
    ExpectColor(At(*shifted, *camera, {1, 0, 0}), Color::Red(), "right half, shifted");

    material.SetColor(Color{1, 1, 1, 0.5f});
    // With the offset back at zero the left half is red again. At half alpha over the background
    // that gives 0.55, 0.1, 0.2.
    material.SetMainTextureOffset({0, 0});
    auto faded = Shoot();
    ASSERT_NE(faded, nullptr);
    ExpectColor(At(*faded, *camera, {-1, 0, 0}), Color::Lerp(Background, Color::Red(), 0.5f),
                "half see-through");
}

TEST_F(SdlOffscreenTest, ScreenshotIntoAnUnwritablePlaceFailsWithAReason) {
    backend->Present(RenderListBuilder::BuildFrame(), {});
    std::filesystem::create_directories(dir);
    // A plain file stands where a folder would be needed, so the save fails whatever rights the
    // user running the test has. The inner braces close the file before the save is tried.
    std::filesystem::path blocker = dir / "file";
    { std::ofstream(blocker) << "x"; }
    EXPECT_FALSE(backend->SaveScreenshot(blocker / "shot.png"));
    EXPECT_TRUE(log.Contains("Screenshot not saved", LogType::Error));
}

TEST_F(SdlOffscreenTest, AWorldCanvasShowsItsPictureInTheSceneAndNearerBoxesCoverIt) {
    // A 4 x 2 canvas at the origin, yellow all over, between a far red box and a near green one.
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Counter");
    RectTransform* rect = RectTransform::Of(canvasObject);
    canvasObject->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
    // 200 x 100 units at a scale of 0.02 put the edges at x = -2 and 2 and y = -1 and 1. The
    // sample at (-1.8, -0.8) is therefore just inside and the one at y = 1.4 is outside.
    rect->SetSizeDelta({200, 100});
    rect->SetLocalScale({0.02f, 0.02f, 0.02f});
    GameObject* fill = GameObject::CreateWith<RectTransform>("Fill", rect);
    // Anchors at opposite corners with a zero size delta stretch the fill over the whole canvas.
    RectTransform::Of(fill)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(fill)->SetSizeDelta({0, 0});
    fill->AddComponent<Image>()->SetColor(Color(1, 1, 0, 1));
    Box("Far", {-1, 0, 4}, Color::Red(), false);
    Box("Near", {1.5f, 0, -4}, Color::Green(), false);

    UiRenderer ui;
    std::vector<TexturePicture> pictures;
    // Fills `pictures` with what the canvases show. Shoot hands them to the frame, and they have
    // to be there before Present.
    ui.DrawWorldCanvases(pictures);
    auto image = Shoot({}, std::move(pictures));
    ASSERT_NE(image, nullptr);
    ExpectColor(At(*image, *camera, {-1, 0, 0}), Color(1, 1, 0, 1), "the canvas in front of the far box");
    ExpectColor(At(*image, *camera, {-1.8f, -0.8f, 0}), Color(1, 1, 0, 1), "the canvas's lower-left part");
    // The near box's front face is at z = -5, one unit before its centre, so it lies between the
    // camera and the canvas.
    ExpectColor(At(*image, *camera, {1.5f, 0, -5}), Color::Green(), "the near box over the canvas");
    ExpectColor(At(*image, *camera, {0, 1.4f, 0}), Background, "above the canvas");
}

TEST_F(SdlOffscreenTest, TheBackendDrawsAGlyphAtlasFromTheUiFontAndParticlesSpellWithIt) {
    const IGlyphAtlas& atlas = GlyphAtlas::Current();
    // The font size serves as the mark of which atlas is current, because the estimate reports a
    // different one.
    EXPECT_EQ(atlas.FontSize(), static_cast<float>(SdlGlyphAtlas::PixelSize))
        << "the window's atlas, not the estimate";
    const Texture2D& image = *atlas.AtlasTexture();
    // The cell's uv runs from 0 to 1 over the whole atlas, so multiplying by the image size gives
    // its pixel range, with the upper ends left out.
    auto opaquePixels = [&](int cell) {
        const Rect uv = atlas.Cell(cell).uv;
        int count = 0;
        for (int y = static_cast<int>(uv.YMin() * image.Height());
             y < static_cast<int>(uv.YMax() * image.Height()); ++y) {
            for (int x = static_cast<int>(uv.XMin() * image.Width());
                 x < static_cast<int>(uv.XMax() * image.Width()); ++x) {
                count += image.GetPixel(x, y).a > 0.5f ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(opaquePixels(IGlyphAtlas::CellIndex(U'8')), 100);
    EXPECT_EQ(opaquePixels(IGlyphAtlas::CellIndex(U' ')), 0);
    EXPECT_LT(atlas.Cell(IGlyphAtlas::CellIndex(U'1')).advance,
              atlas.Cell(IGlyphAtlas::CellIndex(U'W')).advance);

    // "888" in red, two units high, in front of the camera: red where the glyphs are, not around.
    GameObject* go = GameObject::Create("Numbers");
    auto* system = go->AddComponent<ParticleSystem>();
    system->Main().simulationSpace = ParticleSimulationSpace::World;
    // With no speed, no emission and no shape the particles stay where Emit puts them, and only
    // those exist. Five seconds of life keep them in the shot.
    system->Main().startSpeed = 0.0f;
    system->Main().startLifetime = 5.0f;
    system->Emission().enabled = false;
    system->Shape().enabled = false;
    // The renderer is found without being added here: it comes along with the ParticleSystem.
    go->GetComponent<ParticleSystemRenderer>()->SetDrawsGlyphs(true);
    ParticleEmitParams params;
    params.position = Vector3{0, 0, 0};
    params.startSize = 2.0f;
    params.startColor = Color::Red();
    // One particle for each character of the text.
    ASSERT_EQ(GlyphParticles::Emit(*system, "888", params, atlas), 3);
    auto shot = Shoot();
    ASSERT_NE(shot, nullptr);
    int red = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            Color c = shot->GetPixel(x, y);
            // All three channels are tested, so neither the background nor strongly blended glyph
            // edges count as red.
            red += c.r > 0.9f && c.g < 0.1f && c.b < 0.1f ? 1 : 0;
        }
    }
    EXPECT_GT(red, 300) << "the glyphs show";
    ExpectColor(At(*shot, *camera, {0, 1.6f, 0}), Background, "above the line");
    ExpectColor(At(*shot, *camera, {2.6f, 0, 0}), Background, "beyond the last glyph");

    // The check below asks for Current() anew instead of using `atlas`, which was taken while the
    // backend was alive. TearDown resets the pointer again, which does nothing on an empty one.
    backend.reset();
    EXPECT_NE(GlyphAtlas::Current().FontSize(), static_cast<float>(SdlGlyphAtlas::PixelSize))
        << "the estimate again once the window is gone";
}
