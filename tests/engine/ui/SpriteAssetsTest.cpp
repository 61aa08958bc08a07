/*
 * Writes sprite sheets as JSON files into a temporary folder, loads them through the asset system,
 * and checks the sprite library, the size registry and the wording of errors. A fixture test calls
 * Sheet for each file and then Load, which returns an empty string on success and the error text
 * otherwise. The library and the registry are static state that outlives a test, so the fixture
 * clears both before and after. The rasterizer tests build their looks in code and need no files.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteRasterizer.h"
#include "engine/ui/SpriteRegistry.h"
#include "support/TempFolder.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A configuration folder of sprite sheets written by the test.
class SpriteAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpriteLibrary::Clear();
        SpriteRegistry::Clear();
        std::filesystem::create_directories(folder.Path() / "sprites");
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        SpriteRegistry::Clear();
    }

    void Sheet(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it. Writing the same name again replaces the content.
        std::ofstream(folder.Path() / "sprites" / (name + ".json")) << json;
    }
    /// Loads the folder into the library; the problems when it cannot.
    std::string Load() {
        // Assets is new on each call, so a second Load reads the whole folder again, including
        // sheets written earlier in the test. The sprite kind is registered with it before the
        // folder is read.
        Assets assets;
        SpriteLibrary::RegisterAssetKind(assets);
        try {
            assets.Load(folder.Path());
            SpriteLibrary::Load(assets);
        } catch (const AssetError& error) {
            return error.what();
        }
        return {};
    }

    Orvelle::Testing::TempFolder folder;
};

TEST_F(SpriteAssetsTest, SheetsFillTheLibraryInOrderAndGiveTheRegistryTheirSizes) {
    Sheet("Default", R"({"sprites": [
        {"name": "Coin", "shape": "Circle", "color": "#F2C230", "glyph": "$", "size": [64, 48]},
        {"name": "Plain"}
    ]})");
    Sheet("Icons", R"({"sprites": [{"name": "Heart", "shape": "Star", "color": "#FF000080", "border": 2}]})");
    ASSERT_EQ(Load(), "");

    const SpriteLook* coin = SpriteLibrary::Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, SpriteShape::Circle);
    EXPECT_EQ(coin->color, *Color::FromHex("F2C230"));
    EXPECT_EQ(coin->glyph, "$");
    EXPECT_EQ(coin->size, (Vector2{64, 48}));
    EXPECT_EQ(SpriteLibrary::Find("Plain")->size, (Vector2{64, 64}))
        << "members left out keep their defaults";
    // The last two hex digits are the alpha: 0x80 is 128 out of 255.
    EXPECT_EQ(SpriteLibrary::Find("Heart")->color.a, 128.0f / 255.0f);

    // Indexes count from 0 in the order of the JSON array, so 1 is Plain, the second sprite. An
    // index outside the sheet, or an unknown sheet, gives null.
    EXPECT_EQ(SpriteLibrary::FindInSheet("", 1), SpriteLibrary::Find("Plain")) << "\"\" is the default sheet";
    EXPECT_EQ(SpriteLibrary::FindInSheet("Icons", 0), SpriteLibrary::Find("Heart"));
    EXPECT_EQ(SpriteLibrary::FindInSheet("Icons", 1), nullptr);
    EXPECT_EQ(SpriteLibrary::FindInSheet("Icons", -1), nullptr);
    EXPECT_EQ(SpriteLibrary::FindInSheet("Missing", 0), nullptr);

    ASSERT_TRUE(SpriteRegistry::Find("Coin").has_value()) << "headless layout knows the sizes";
    EXPECT_EQ(SpriteRegistry::Find("Coin")->pixelSize, (Vector2{64, 48}));
}

TEST_F(SpriteAssetsTest, ABadLookIsRefusedNamingItsFileAndMember) {
    struct Case {
        std::string look;
        std::string problem;
    };
    // Each problem may be just the start of the message, since the check below searches for it as
    // a substring. The path points as deep as it can: a zero side is reported at size[0], a wrong
    // number of values at size itself. A misspelt member is an error and is not ignored.
    const std::vector<Case> cases = {
        {R"({"name": "A", "shape": "Hexagon"})",
         "sprites[0].shape: expected one of Rectangle, RoundedRectangle"},
        {R"({"name": "A", "color": "red"})", "sprites[0].color: expected a colour such as \"#FF8800\""},
        {R"({"name": "A", "color": "#12345"})", "sprites[0].color: expected a colour"},
        {R"({"name": "A", "size": [0, 10]})", "sprites[0].size[0]: each side must be from 1 to 4096 pixels"},
        {R"({"name": "A", "size": [10]})", "sprites[0].size: expected an array of 2 values"},
        {R"({"shape": "Circle"})", "sprites[0].name: missing"},
        {R"({"name": ""})", "sprites[0].name: must not be empty"},
        {R"({"name": "A", "colour": "#FFFFFF"})", "sprites[0].colour: unknown field"},
        {R"({"name": "A", "cornerRadius": 0.7})", "sprites[0].cornerRadius: must be from 0 to 0.5"},
        {R"({"name": "A", "border": -1})", "sprites[0].border: must be from 0"},
        {R"({"name": "A", "glyphScale": 0})", "sprites[0].glyphScale: must be above 0"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so one bad look is on disk at a time.
        Sheet("Bad", R"({"sprites": [)" + c.look + "]}");
        std::string problems = Load();
        EXPECT_NE(problems.find("Bad.json: " + c.problem), std::string::npos)
            << c.look << " gave: " << problems;
        EXPECT_EQ(SpriteLibrary::Find("A"), nullptr);
    }
}

TEST_F(SpriteAssetsTest, ASpriteInTwoSheetsIsRefusedAndTheLibraryKeepsWhatItHad) {
    Sheet("Default", R"({"sprites": [{"name": "Coin"}]})");
    ASSERT_EQ(Load(), "");
    // Gem is valid by itself, and this Coin differs in colour from the first. The failed load must
    // apply neither: Gem stays unknown, and Coin stays white, the default colour it was first
    // loaded with.
    Sheet("Extra", R"({"sprites": [{"name": "Gem"}, {"name": "Coin", "color": "#000000"}]})");
    std::string problems = Load();
    EXPECT_NE(
        problems.find("sprites/Extra.json: sprites[1].name: the sprite \"Coin\" is already defined in the "
                      "sheet \"Default\""),
        std::string::npos)
        << problems;
    ASSERT_NE(SpriteLibrary::Find("Coin"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("Coin")->color, Color::White());
    EXPECT_EQ(SpriteLibrary::Find("Gem"), nullptr);
}

SpriteLook Look(SpriteShape shape) {
    SpriteLook look;
    look.name = "Shape";
    look.shape = shape;
    look.color = Color::Green();
    look.size = {64, 64};
    return look;
}

TEST(SpriteRasterizerTest, ShapesCoverTheirOutline) {
    struct Case {
        SpriteShape shape;
        float x; // in fractions of the image
        float y;
        bool inside;
    };
    const std::vector<Case> cases = {
        {SpriteShape::Rectangle, 0.02f, 0.02f, true},
        {SpriteShape::RoundedRectangle, 0.02f, 0.02f, false},
        {SpriteShape::RoundedRectangle, 0.5f, 0.02f, true},
        {SpriteShape::Circle, 0.5f, 0.5f, true},
        {SpriteShape::Circle, 0.1f, 0.1f, false},
        {SpriteShape::Circle, 0.5f, 0.97f, true},
        {SpriteShape::Triangle, 0.5f, 0.9f, true},   // near the top point
        {SpriteShape::Triangle, 0.1f, 0.9f, false},  // beside it
        {SpriteShape::Triangle, 0.05f, 0.02f, true}, // a bottom corner
        {SpriteShape::Diamond, 0.5f, 0.5f, true},
        {SpriteShape::Diamond, 0.15f, 0.15f, false},
        {SpriteShape::Star, 0.5f, 0.5f, true},
        {SpriteShape::Star, 0.5f, 0.95f, true},     // in the top point
        {SpriteShape::Star, 0.294f, 0.783f, false}, // between two points
    };
    for (const Case& c : cases) {
        // The fraction is cut down to a whole pixel, and y counts up from the bottom: 0.97 gives
        // 62.08, so row 62 of 64, near the top.
        int x = static_cast<int>(c.x * 64.0f);
        int y = static_cast<int>(c.y * 64.0f);
        Color pixel = SpriteRasterizer::Pixel(Look(c.shape), 64, 64, x, y);
        // Exact values work because the chosen points lie away from the edges, where a pixel is
        // partly covered and its alpha falls between 0 and 1.
        EXPECT_EQ(pixel.a, c.inside ? 1.0f : 0.0f)
            << static_cast<int>(c.shape) << " at " << c.x << ", " << c.y;
    }
}

TEST(SpriteRasterizerTest, BordersLieInsideTheOutlineAndEdgesAreSmoothed) {
    SpriteLook look = Look(SpriteShape::Circle);
    look.border = 8.0f;
    look.borderColor = Color::Black();
    auto image = SpriteRasterizer::Rasterize(look, 64, 64);
    EXPECT_EQ(image->GetPixel(32, 32), Color::Green());
    // The circle has a radius of 32 pixels. This pixel is about 28.5 from the centre, so 3.5
    // inside the edge and within the 8-pixel border.
    EXPECT_EQ(image->GetPixel(32, 3), Color::Black());
    EXPECT_EQ(image->GetPixel(2, 2), Color::Clear());

    // Twice the size: the border grows with it.
    auto big = SpriteRasterizer::Rasterize(look, 128, 128);
    EXPECT_EQ(big->GetPixel(64, 6), Color::Black());
    EXPECT_EQ(big->GetPixel(64, 20), Color::Green());

    bool partial = false;
    // Row 10 lies about 21.5 from the centre, so the edge crosses it some 23.7 to the left, near x
    // 8. The scan stops at the first partly covered pixel.
    for (int x = 0; x < 64 && !partial; ++x) {
        float a = image->GetPixel(x, 10).a;
        partial = a > 0.0f && a < 1.0f;
    }
    EXPECT_TRUE(partial) << "the outline's pixels are partly covered";

    auto placeholder = SpriteRasterizer::Placeholder();
    EXPECT_EQ(placeholder->GetPixel(0, 0), (Color{1, 0, 1, 1}));
    EXPECT_EQ(placeholder->GetPixel(4, 0), Color::Black());
}

} // namespace
