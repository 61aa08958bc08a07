/*
 * Checks what images, raw images and texts report about themselves: sprite size, fill geometry,
 * material values and styled text runs. The tests set properties and read the results straight
 * back without running a frame. Sprites are found by name in a registry, so one must be registered
 * before an image can learn its size. A RectTransform holds one graphic at a time, and refused or
 * doubtful input is checked through the log.
 */
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class GraphicTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
};

TEST_F(GraphicTest, ImageTakesSpriteSizesFromTheRegistry) {
    // Registration has to come before SetSprite, which takes the size from the registry; without
    // it the size checks below would mean nothing, hence the assert.
    ASSERT_TRUE(SpriteRegistry::Register("coin", {64, 48}));
    Image* image = MakeImage("Coin", T(canvas), 0, 0, 10, 10);
    image->SetSprite("coin");
    EXPECT_EQ(image->GetSprite(), (Sprite{"coin", {64, 48}}));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), (Vector2{64, 48}));

    // Native size keeps stretch anchors and still gives the sprite's size.
    RectTransform* stretched = MakeRect("Stretched", T(canvas), 0, 0, 0, 0);
    // These anchors span the 1080 by 1920 canvas. Sizing must still end at 64 by 48 and leave the
    // anchors alone, so it can't treat the rect as if it had a single anchor point.
    stretched->SetAnchors({0, 0}, {1, 1});
    auto* second = stretched->GetGameObject()->AddComponent<Image>();
    second->SetSprite("coin");
    second->SetNativeSize();
    EXPECT_EQ(stretched->GetRect().Size(), (Vector2{64, 48}));
    EXPECT_EQ(stretched->AnchorMax(), (Vector2{1, 1}));

    // An empty name removes the sprite. Native size then leaves the rect at 64 by 48 rather than
    // shrinking it to zero.
    image->SetSprite("");
    EXPECT_FALSE(image->HasSprite());
    image->SetNativeSize(); // nothing to size to
    EXPECT_EQ(image->GetRectTransform()->GetRect().Size(), (Vector2{64, 48}));
}

TEST_F(GraphicTest, UnknownSpriteIsKeptByNameWithAWarning) {
    Image* image = MakeImage("Icon", T(canvas), 0, 0, 10, 10);
    image->SetSprite("missing_icon");
    EXPECT_TRUE(log.Contains("no sprite named 'missing_icon'", LogType::Warning));
    EXPECT_EQ(image->GetSprite().name, "missing_icon");
    // A zero size stands for an unknown one, while the name is kept as given.
    EXPECT_EQ(image->GetSprite().pixelSize, Vector2::Zero());
}

TEST_F(GraphicTest, RegistryRefusesBadSprites) {
    EXPECT_FALSE(SpriteRegistry::Register("", {1, 1}));
    EXPECT_FALSE(SpriteRegistry::Register("neg", {-1, 4}));
    EXPECT_FALSE(SpriteRegistry::Register("nan", {NAN, 4}));
    // A count of zero also relies on the registry being empty when a test begins, since another
    // test registers a sprite.
    EXPECT_EQ(SpriteRegistry::Count(), 0u);
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST_F(GraphicTest, FillAmountStaysInRange) {
    Image* image = MakeImage("Fill", T(canvas), 0, 0, 10, 10);
    // NaN is listed on its own because comparisons with it are false, so a simple clamp could let
    // it through; it must become 0. Infinity clamps to 1 like any large value.
    const std::pair<float, float> cases[] = {
        {0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
}

TEST_F(GraphicTest, LinearFillsGiveTheVisiblePartAndItsTextureArea) {
    Image* image = MakeImage("Bar", T(canvas), 0, 0, 200, 50); // local rect (0,0)-(200,50)
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.25f);
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect local;
        Rect uv;
    };
    using F = Image::FillMethod;
    // A quarter of the 200 by 50 rect is 50 wide or 12.5 high. Origin 1 fills from the far end, so
    // the part starts at 200 - 50 = 150 or at 50 - 12.5 = 37.5. The texture area is cut by the
    // same fraction, which crops the picture instead of squeezing it.
    const Case cases[] = {
        {F::Horizontal, 0, {0, 0, 50, 50}, {0, 0, 0.25f, 1}},
        {F::Horizontal, 1, {150, 0, 50, 50}, {0.75f, 0, 0.25f, 1}},
        {F::Vertical, 0, {0, 0, 200, 12.5f}, {0, 0, 1, 0.25f}},
        {F::Vertical, 1, {0, 37.5f, 200, 12.5f}, {0, 0.75f, 1, 0.25f}},
    };
    for (const auto& c : cases) {
        // The trace number is the method times ten plus the origin, which tells the four cases
        // apart in a failure.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        auto area = image->GetFilledArea();
        EXPECT_EQ(area.local, c.local);
        EXPECT_EQ(area.uv, c.uv);
        EXPECT_EQ(image->GetFillPolygon().size(), 4u);
    }
    // The fill amount is still 0.25, but a simple image ignores it and shows its full rect.
    image->SetType(Image::Type::Simple);
    EXPECT_EQ(image->GetFilledArea().local, Rect(0, 0, 200, 50));
}

TEST_F(GraphicTest, RadialFillIsAFanFromTheOriginEdge) {
    Image* ring = MakeImage("Ring", T(canvas), 0, 0, 100, 200); // not square: corners still at the diagonals
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(Image::Origin360::Top);

    // Order counts as well as position. The size assert leaves just this lambda, which keeps the
    // loop from indexing past the shorter list while the later checks still run.
    auto near = [](std::vector<Vector2> actual, std::vector<Vector2> expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << i;
        }
    };
    ring->SetFillAmount(0.25f); // clockwise from the top: to the middle of the right edge
    // The points are the centre, the start on the top edge, each corner passed and the end. A
    // corner is reached every quarter turn from 0.125 on, so 0.25 passes one, (100, 200).
    near(ring->GetFillPolygon(), {{50, 100}, {50, 200}, {100, 200}, {100, 100}});
    ring->SetFillClockwise(false);
    ring->SetFillAmount(
        0.375f); // anticlockwise from the top, past the top-left corner to the bottom-left one
    // 0.375 ends exactly on the second corner, which must appear once, as the end point, and not
    // again as a corner passed.
    near(ring->GetFillPolygon(), {{50, 100}, {50, 200}, {0, 200}, {0, 0}});
    ring->SetFillOrigin(Image::Origin360::Left);
    ring->SetFillClockwise(true);
    ring->SetFillAmount(0.125f);
    // From the left edge, clockwise goes upwards, and an eighth of a turn ends on the upper left
    // corner, so the fan is a single triangle.
    near(ring->GetFillPolygon(), {{50, 100}, {0, 100}, {0, 200}});
    ring->SetFillAmount(0.0f);
    EXPECT_TRUE(ring->GetFillPolygon().empty());
    ring->SetFillAmount(1.0f);
    // A complete turn gives four points; a fan would need its centre, start, four corners and end.
    EXPECT_EQ(ring->GetFillPolygon().size(), 4u);
}

TEST_F(GraphicTest, OneGraphicPerObject) {
    Image* image = MakeImage("Twice", T(canvas), 0, 0, 10, 10);
    // The second graphic is reported as an error and doesn't replace the first, which stays
    // registered on the rect.
    image->GetGameObject()->AddComponent<Text>();
    EXPECT_TRUE(log.Contains("already has a graphic (Image)", LogType::Error));
    EXPECT_EQ(image->GetRectTransform()->GetGraphic(), image);
    // Destroying the graphic frees the object's slot for another.
    Object::DestroyImmediate(image);
    auto* raw = image->GetGameObject()->AddComponent<RawImage>();
    EXPECT_EQ(RectTransform::Of(raw)->GetGraphic(), raw);
}

TEST_F(GraphicTest, GraphicOnAPlainObjectIsAnError) {
    GameObject* plain = GameObject::Create("Plain");
    // A plain object has no RectTransform; the error names both the component and the object.
    plain->AddComponent<Image>();
    EXPECT_TRUE(log.Contains("Image on 'Plain' needs a RectTransform", LogType::Error));
}

TEST_F(GraphicTest, MaterialsCarryNamedFloats) {
    Text* text = MakeRect("Label", T(canvas), 0, 0, 10, 10)->GetGameObject()->AddComponent<Text>();
    EXPECT_TRUE(text->Material().IsDefault());
    text->SetMaterial("Outline");
    text->SetMaterialFloat("_OutlineWidth", 0.2f);
    EXPECT_EQ(text->Material().GetFloat("_OutlineWidth"), 0.2f);
    text->SetMaterial("Plain"); // a swap brings the new material's own properties
    // The lookup gives an empty optional rather than 0, so a missing property can be told from one
    // set to zero.
    EXPECT_FALSE(text->Material().GetFloat("_OutlineWidth").has_value());
}

TEST_F(GraphicTest, TextKeepsItsStringAndReparsesOnChange) {
    Text* text = MakeRect("Label", T(canvas), 0, 0, 10, 10)->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetColor({1, 1, 1, 0.5f});
    // The unclosed tag holds to the end of the string. That gives "Level " at 40 and "1" at 80,
    // and the second run still takes its alpha of 0.5 from the text's own colour.
    text->SetText("Level <size=80>1");
    EXPECT_EQ(text->GetText(), "Level <size=80>1");
    ASSERT_EQ(text->Runs().size(), 2u);
    EXPECT_EQ(text->Runs()[0].style.fontSize, 40);
    EXPECT_EQ(text->Runs()[1].style.fontSize, 80);
    EXPECT_EQ(text->Runs()[1].style.color.a, 0.5f);
    // With rich text off, the tag counts as ordinary characters and the string becomes one run.
    text->SetRichTextEnabled(false);
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_EQ(text->Runs()[0].text, "Level <size=80>1");
    text->SetFontSize(-3);
    EXPECT_EQ(text->FontSize(), 0.0f);
}

TEST_F(GraphicTest, RawImageShowsATextureHandle) {
    auto* raw = MakeRect("Preview", T(canvas), 0, 0, 10, 10)->GetGameObject()->AddComponent<RawImage>();
    // Zero is the handle before a texture is set.
    EXPECT_EQ(raw->Texture(), 0u);
    raw->SetTexture(42);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(raw->Texture(), 42u);
    EXPECT_EQ(raw->UvRect(), Rect(0.5f, 0, 0.5f, 1));
}

} // namespace
