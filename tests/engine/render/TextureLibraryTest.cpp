/*
 * Texture looks are checked here at three depths: sampled directly by the painter, loaded from
 * JSON files into the library, and drawn on a plane through a camera. The painter tests need no
 * set-up, since a sample depends just on the look and the coordinates. The loading tests write
 * files to a temporary folder, load them and then ask the library by name. The library is static
 * state shared between tests, so whoever fills it has to clear it again.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TexturePainter.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr Color Blue{0, 0, 1, 1};
constexpr Color White{1, 1, 1, 1};

TEST(TexturePainterTest, PatternsPutTheSecondColourWhereTheyShouldAndRepeatWithoutASeam) {
    struct Case {
        const char* what;
        TextureLook look;
        float u, v;
        Color expected;
    };
    const TextureLook stripes{TexturePattern::Stripes, Blue, White, 4, 0.25f, {64, 64}};
    const TextureLook chevrons{TexturePattern::Chevrons, Blue, White, 2, 0.2f, {64, 64}};
    const TextureLook checker{TexturePattern::Checker, Blue, White, 2, 0.5f, {64, 64}};
    // With four stripes, v 0.26 is 1.04 repeats, so it lies 0.04 into the second repeat and inside
    // the 0.25 thickness; v 0.4 is 1.6 repeats, and 0.6 is past it. The checker has two cells a
    // side, so u 0.7 falls in cell 1, and a cell takes the second colour when its two indices add
    // up to an odd number.
    const Case cases[] = {
        {"solid is the colour everywhere",
         {TexturePattern::Solid, Blue, White, 1, 0.5f, {8, 8}},
         0.3f,
         0.7f,
         Blue},
        {"a stripe starts each quarter", stripes, 0.9f, 0.26f, White},
        {"between stripes", stripes, 0.1f, 0.4f, Blue},
        {"a chevron's tip sits on the middle line", chevrons, 0.5f, 0.05f, White},
        {"above the tip is background", chevrons, 0.5f, 0.2f, Blue},
        {"the arms trail behind the tip at the sides", chevrons, 0.05f, 0.3f, White},
        {"the same spot beside the tip is background", chevrons, 0.5f, 0.3f, Blue},
        {"checker cell (0, 0)", checker, 0.2f, 0.2f, Blue},
        {"checker cell (1, 0)", checker, 0.7f, 0.2f, White},
        {"checker cell (1, 1)", checker, 0.7f, 0.7f, Blue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TexturePainter::Sample(c.look, c.u, c.v), c.expected) << c.what;
    }
    // Scrolling by whole repeats shows the same picture, so a wrapping offset has no seam.
    for (const TextureLook& look : {stripes, chevrons}) {
        for (float u : {0.0f, 0.2f, 0.5f, 0.93f}) {
            // For the stripes these give 0.04, 0.32 and 0.44 of a repeat, clear of the edge at
            // 0.25, so rounding in the shifted v cannot flip the colour.
            for (float v : {0.01f, 0.33f, 0.61f}) {
                EXPECT_EQ(TexturePainter::Sample(look, u, v),
                          TexturePainter::Sample(look, u, v + 1.0f / look.count));
                // Mirrors u about the middle: 0.2 is compared with 0.8, and 0 with 1, so the two
                // side edges must match as well.
                EXPECT_EQ(TexturePainter::Sample(look, u, v), TexturePainter::Sample(look, 1.0f - u, v))
                    << "chevrons are symmetric across the strip";
            }
        }
    }
}

/// A configuration folder of texture assets written by the test.
class TextureAssetsTest : public ::testing::Test {
protected:
    // Clearing first keeps textures left by an earlier test out of the name list. The folder has
    // to exist before Write, because an output stream does not create directories.
    void SetUp() override {
        TextureLibrary::Clear();
        std::filesystem::create_directories(folder.Path() / "textures");
    }
    void TearDown() override { TextureLibrary::Clear(); }

    // The stream is a temporary, so the file is closed by the end of the statement and a following
    // Load reads it whole. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(folder.Path() / "textures" / (name + ".json")) << json;
    }
    // Registers the texture kind before reading the folder, then hands the assets to the library.
    // An AssetError comes back as its text and a clean run as an empty string; other exceptions
    // pass through and fail the test.
    std::string Load() {
        Assets assets;
        TextureLibrary::RegisterAssetKind(assets);
        try {
            assets.Load(folder.Path());
            TextureLibrary::Load(assets);
        } catch (const AssetError& error) {
            return error.what();
        }
        return {};
    }

    Orvelle::Testing::TempFolder folder;
    LogCapture log;
};

TEST_F(TextureAssetsTest, EveryAssetBecomesANamedTextureOfItsSize) {
    Write("Strip", R"({"pattern": "Chevrons", "color": "#0000FF", "patternColor": "#FFFFFF", "count": 3,
                       "thickness": 0.3, "size": [16, 48]})");
    Write("Plain", R"({})");
    ASSERT_EQ(Load(), "");
    // Names come back in alphabetical order, though Strip was written first.
    EXPECT_EQ(TextureLibrary::Names(), (std::vector<std::string>{"Plain", "Strip"}));
    auto strip = TextureLibrary::Find("Strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Width(), 16);
    EXPECT_EQ(strip->Height(), 48);
    EXPECT_EQ(strip->Name(), "Strip");
    // Three repeats over 48 rows make 16 rows each, so row 9 is a little over half way through the
    // first, past the 0.3 thickness.
    EXPECT_EQ(strip->GetPixel(8, 9), Blue) << "in the middle, between two chevrons";
    EXPECT_EQ(TextureLibrary::Get("Strip"), strip) << "materials share one image";
    // An empty JSON object is valid: each member falls back to its default, which gives white
    // here.
    EXPECT_EQ(TextureLibrary::Find("Plain")->GetPixel(3, 3), White);
}

TEST_F(TextureAssetsTest, BadValuesFailNamingTheFileAndTheMember) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"pattern": "Dots"})", "Bad.json: pattern: expected one of"},
        {R"({"count": 0})", "Bad.json: count: must be from 1 to 64, found 0"},
        {R"({"thickness": 1})", "Bad.json: thickness: must be above 0 and below 1, found 1"},
        {R"({"size": [64, 0]})", "Bad.json: size[1]: each side must be from 1 to 1024 pixels, found 0"},
        {R"({"color": "blue"})", "Bad.json: color: expected a colour"},
    };
    // Each case rewrites the same file with one bad member and leaves the rest at defaults, so the
    // expected message can come from that member alone. Only part of the text is matched.
    for (const Case& c : cases) {
        Write("Bad", c.json);
        std::string problems = Load();
        EXPECT_NE(problems.find(c.message), std::string::npos) << c.json << "\n" << problems;
    }
}

TEST_F(TextureAssetsTest, AMissingTextureIsAPlaceholderWithOneWarning) {
    // Find reports a missing name with null, while Get returns a usable image, so callers of Get
    // can draw without a check.
    EXPECT_EQ(TextureLibrary::Find("Nowhere"), nullptr);
    auto placeholder = TextureLibrary::Get("Nowhere");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetPixel(0, 0), (Color{1, 0, 1, 1}));
    (void)TextureLibrary::Get("Nowhere");
    // Counts over the whole log: one Find and two Gets of the same missing name may leave a single
    // warning between them.
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.text.find("Texture 'Nowhere' has no look") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

/// A plane filling the view from straight above, with a striped texture scrolled by its material.
class ScrollingTextureTest : public Orvelle::Testing::EngineTest {};

TEST_F(ScrollingTextureTest, TheMaterialOffsetScrollsTheTextureAlongThePlane) {
    TextureLibrary::Add("Bands", {TexturePattern::Stripes, Blue, White, 2, 0.5f, {8, 64}});
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 10, 0});
    cameraObject->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    GameObject* plane = PrimitiveMesh::CreateObject(PrimitiveType::Plane, "Strip");
    auto* renderer = plane->GetComponent<MeshRenderer>();
    // Without lighting the pixels keep the texture's own colours, so a difference can come from
    // the offset alone.
    renderer->GetMaterial().SetLit(false);
    renderer->GetMaterial().SetMainTexture(TextureLibrary::Get("Bands"));

    // Builds the pass afresh on each call, so a changed material offset reaches the next picture.
    auto Picture = [&] {
        auto image = std::make_shared<Texture2D>(64, 64);
        SoftwareRasterizer::Draw(RenderListBuilder::BuildPass(*camera, Renderer::ActiveRenderers()), *image);
        return image;
    };
    auto still = Picture();
    renderer->GetMaterial().SetMainTextureOffset({0, 0.25f}); // half a band
    auto scrolled = Picture();
    renderer->GetMaterial().SetMainTextureOffset({0, 100.25f}); // whole repeats further: the same
    auto far = Picture();

    int changed = 0;
    // Compares 40 rows of the middle column. Two repeats along v make an offset of 0.25 half a
    // repeat, which swaps blue and white; at least 26 rows must change.
    for (int y = 12; y < 52; ++y) { // inside the plane's picture
        changed += still->GetPixel(32, y) != scrolled->GetPixel(32, y) ? 1 : 0;
        EXPECT_EQ(scrolled->GetPixel(32, y), far->GetPixel(32, y)) << y;
    }
    EXPECT_GT(changed, 25) << "half a band's scroll turns most of the column over";
    // This fixture adds no clean-up for the library, so the texture added above is removed here.
    TextureLibrary::Clear();
}

} // namespace
