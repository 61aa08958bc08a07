/*
 * Builds small canvases, has UiRenderer turn them into a DrawList2D, and checks the commands that
 * come out: triangles, text runs and clip rectangles. A test normally creates its objects, calls
 * Tick so that the new state takes effect, then reads the list through Draw, Commands or
 * OnlyTriangles. These three redraw when called and share the member out, so a reference kept from
 * one call is overwritten by the next. Text is measured with fixed arithmetic instead of a font,
 * which lets the expected rectangles be worked out by hand.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/TextureHandles.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Every character half a font size wide, lines 1.25 font sizes high.
class HalfEmMeasurer final : public ITextMeasurer {
public:
    // Counts bytes, not characters, so the width is exact for ASCII strings alone: "ab " at size
    // 20 gives 3 * 20 * 0.5 = 30.
    float LineWidth(std::string_view utf8, float fontSize, bool /*bold*/) override {
        return static_cast<float>(utf8.size()) * fontSize * 0.5f;
    }
    float LineHeight(float fontSize, bool /*bold*/) override { return fontSize * 1.25f; }
};

SpriteLook Look(std::string name, Vector2 size) {
    SpriteLook look;
    look.name = std::move(name);
    look.size = size;
    return look;
}

// Sums the triangles' areas from the cross product of two edges. The absolute value makes the
// winding irrelevant, but overlapping triangles count twice, so a match with the expected area
// also shows that a fill does not overlap itself.
float Area(const std::vector<DrawList2D::Vertex>& v) {
    float area = 0.0f;
    // Written as i + 2 < size so that an empty list does not underflow and an incomplete last
    // triangle is skipped.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Starts from inverted extremes so that the first vertex sets all four sides. An empty list leaves
// them inverted, so the result means something only when there are vertices.
Rect Bounds(const std::vector<DrawList2D::Vertex>& v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : v) {
        x0 = std::min(x0, p.position.x);
        y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x);
        y1 = std::max(y1, p.position.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

class UiRendererTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Sheets and texture handles are static state that outlives a test. They are cleared on
        // both sides, so a sprite named in one test cannot turn up in another.
        SpriteLibrary::Clear();
        TextureHandles::Clear();
        // The renderer is handed the address of a fixture member, so the measurer has to live as
        // long as the renderer is used.
        renderer.SetTextMeasurer(&measurer);
    }
    void TearDown() override {
        SpriteLibrary::Clear();
        TextureHandles::Clear();
        UiTest::TearDown();
    }

    const DrawList2D& Draw() {
        // The list is reused between draws. Clearing it first keeps old commands out of the result
        // and also drops the texture pointers they held, which the raw image test relies on.
        out.Clear();
        renderer.Draw(out);
        return out;
    }

    /// One word a command: "tris:<colour>,<colour>" (each triangle's, repeats left out),
    /// "text:<string>", "clip:x,y,w,h" or "clip:none".
    std::vector<std::string> Commands() {
        std::vector<std::string> words;
        for (const auto& command : Draw().Commands()) {
            if (const auto* t = std::get_if<DrawList2D::Triangles>(&command)) {
                std::string colours;
                // Takes the colour of a triangle's first vertex to stand for the whole triangle,
                // which is enough for the flat colours used here.
                for (size_t i = 0; i < t->vertices.size(); i += 3) {
                    std::string hex = t->vertices[i].color.ToHex();
                    // Looks at the end of the string so far and skips a colour equal to the last
                    // one written. The two triangles of a quad thus give one entry, while a colour
                    // that returns after another one is listed again.
                    if (colours.size() < hex.size() ||
                        colours.compare(colours.size() - hex.size(), hex.size(), hex) != 0) {
                        colours += (colours.empty() ? "" : ",") + hex;
                    }
                }
                words.push_back("tris:" + colours);
            } else if (const auto* text = std::get_if<DrawList2D::Text>(&command)) {
                words.push_back("text:" + text->utf8);
            } else if (const auto* clip = std::get_if<DrawList2D::Clip>(&command)) {
                // The casts cut off fractions, so an expected clip word is exact only for
                // whole-pixel rectangles. A command without a rectangle means that clipping is
                // switched off.
                words.push_back(clip->rect ? "clip:" + std::to_string(static_cast<int>(clip->rect->x)) + "," +
                                                 std::to_string(static_cast<int>(clip->rect->y)) + "," +
                                                 std::to_string(static_cast<int>(clip->rect->width)) + "," +
                                                 std::to_string(static_cast<int>(clip->rect->height))
                                           : "clip:none");
            }
        }
        return words;
    }

    /// The only triangles drawn.
    const DrawList2D::Triangles& OnlyTriangles() {
        const DrawList2D& list = Draw();
        // EXPECT rather than ASSERT, because ASSERT can return only from a void function. The test
        // goes on after a failure, so the code below must cope with an empty list.
        EXPECT_EQ(list.Commands().size(), 1u);
        // Static, so that a reference can still be returned when there is no triangle command to
        // refer to.
        static const DrawList2D::Triangles none;
        const auto* t =
            list.Commands().empty() ? nullptr : std::get_if<DrawList2D::Triangles>(&list.Commands()[0]);
        return t != nullptr ? *t : none;
    }

    // Declared before the renderer that points to it, so it is destroyed after it.
    HalfEmMeasurer measurer;
    UiRenderer renderer;
    DrawList2D out;
};

TEST_F(UiRendererTest, CanvasesDrawInSortingOrderAndMasksBecomeClipRectangles) {
    // The canvas with the higher sorting order is created first, so drawing in creation order
    // would put red before green and fail.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    MakeImage("OnTop", T(top), 0, 0, 10, 10)->SetColor(Color::Red());
    MakeImage("Below", T(bottom), 0, 0, 10, 10)->SetColor(Color::Green());
    Image* window = MakeImage("Window", T(bottom), 100, 100, 50, 40);
    window->SetColor(Color::Blue());
    // The mask sits on the image's own object. Its children are clipped to the window's rectangle,
    // while the image itself is drawn before the clip begins.
    window->GetGameObject()->AddComponent<RectMask>();
    MakeImage("Inside", T(window), 10, 10, 10, 10)->SetColor(Color::White());
    MakeImage("Outside", T(window), 500, 0, 10, 10)->SetColor(Color::Black()); // wholly hidden by the mask
    // A sibling after the masked window. It shows that the clip is lifted again, and its yellow
    // joins the red of the next canvas in one command because no clip or texture change comes
    // between them.
    MakeImage("After", T(bottom), 0, 0, 10, 10)->SetColor(Color::Yellow());
    Tick();
    // Triangles without a texture that follow each other share a command.
    const std::vector<std::string> expected = {
        "tris:00FF00FF,0000FFFF", // Below, then the mask's own image, unclipped
        "clip:100,100,50,40",
        "tris:FFFFFFFF", // Inside; Outside is wholly hidden and skipped
        "clip:none",
        "tris:FFEB04FF,FF0000FF", // After, then the later canvas on top
    };
    EXPECT_EQ(Commands(), expected);
}

TEST_F(UiRendererTest, TintsAndGroupAlphaReachEveryVertexAndTextRun) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", T(canvas), 0, 0, 400, 400);
    // Nested groups multiply: 0.5 outside and 0.5 inside leave 0.25 for everything below the inner
    // one.
    panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = MakeRect("Inner", panel, 0, 0, 400, 400);
    inner->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = MakeImage("Image", inner, 0, 0, 10, 10);
    image->SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    // The tint multiplies the colour channel by channel: (1, 0.5, 0) by (0.5, 1, 1) gives (0.5,
    // 0.5, 0), and the alpha is 0.8 * 1 * 0.25 = 0.2.
    image->SetTintColor({0.5f, 1.0f, 1.0f, 1.0f});
    auto* text = MakeRect("Label", inner, 0, 100, 300, 50)->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20.0f);
    text->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    text->SetText("plain <color=#00FF00>green</color>");
    Tick();

    const DrawList2D& list = Draw();
    std::vector<Color> vertexColors;
    std::vector<Color> textColors;
    for (const auto& command : list.Commands()) {
        if (const auto* t = std::get_if<DrawList2D::Triangles>(&command)) {
            for (const auto& v : t->vertices) {
                vertexColors.push_back(v.color);
            }
        } else if (const auto* t = std::get_if<DrawList2D::Text>(&command)) {
            textColors.push_back(t->color);
        }
    }
    // One plain quad is two triangles of three vertices, without shared corners.
    ASSERT_EQ(vertexColors.size(), 6u);
    for (const Color& c : vertexColors) {
        EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.0f, 0.8f * 0.25f}));
    }
    // The colour tag splits the string into two runs. The tag replaces the text's white with
    // green, but the text's alpha of 0.5 and the groups' 0.25 still apply, so both runs end at
    // 0.125.
    ASSERT_EQ(textColors.size(), 2u);
    EXPECT_EQ(textColors[0], (Color{1.0f, 1.0f, 1.0f, 0.5f * 0.25f}));
    EXPECT_EQ(textColors[1], (Color{0.0f, 1.0f, 0.0f, 0.5f * 0.25f})) << "a tag's colour fades with the text";

    // Only the outer group goes to zero. The inner one stays at 0.5, yet the product is zero and
    // neither the image nor the label leaves a command.
    panel->GetGameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    Tick();
    EXPECT_TRUE(Draw().Empty()) << "a fully faded group draws nothing";
}

TEST_F(UiRendererTest, FilledImagesCoverTheFilledPartWithMatchingTextureCoordinates) {
    // One fill setting with the shape it must produce. The area alone cannot tell which side a
    // fill starts from; the bounds and the largest u settle that.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;  // fraction of the rectangle
        Rect bounds; // screen pixels
        float maxU;  // the largest u among the vertices
    };
    const Rect r{10, 20, 100, 50};
    // Origin 0 of a horizontal fill starts at the left and origin 1 at the right, so 0.3 of 100
    // pixels covers x from 10 to 40 or from 80 to 110. A radial angle is stretched with the
    // rectangle: an eighth of a turn from the bottom middle reaches the lower-left corner. The
    // triangle (60,45), (60,20), (10,20) has an area of 625, an eighth of 5000, and the same
    // bounds as the full quarter.
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.3f, 0.3f, {10, 20, 30, 50}, 0.3f},
        {Image::FillMethod::Horizontal, 1, 0.3f, 0.3f, {80, 20, 30, 50}, 1.0f},
        {Image::FillMethod::Vertical, 1, 0.5f, 0.5f, {10, 45, 100, 25}, 1.0f},
        {Image::FillMethod::Radial360, 0, 0.25f, 0.25f, {10, 20, 50, 25}, 0.5f}, // bottom middle round to the
                                                                                 // left
        {Image::FillMethod::Radial360, 0, 0.125f, 0.125f, {10, 20, 50, 25}, 0.5f},
        {Image::FillMethod::Radial360, 0, 1.0f, 1.0f, r, 1.0f},
    };
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("Fill", T(canvas), r.x, r.y, r.width, r.height);
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        // The same image serves all cases, so method, origin and amount are set every time and
        // nothing carries over from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Tick();
        const auto& vertices = OnlyTriangles().vertices;
        // Stops here on an empty list, before Bounds would return its inverted extremes.
        ASSERT_FALSE(vertices.empty()) << c.amount;
        EXPECT_NEAR(Area(vertices), c.area * r.width * r.height, 0.01f) << c.amount;
        Rect b = Bounds(vertices);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f) << c.amount;
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f) << c.amount;
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f) << c.amount;
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f) << c.amount;
        // Tells the two ends apart: a 0.3 fill from the left ends at u = 0.3, while one from the
        // right runs from 0.7 to 1.
        float maxU = 0.0f;
        for (const auto& v : vertices) {
            maxU = std::max(maxU, v.uv.x);
            // Every vertex samples the texture where it sits in the rectangle.
            EXPECT_NEAR(v.uv.x, (v.position.x - r.x) / r.width, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - r.y) / r.height, 1e-4f);
        }
        EXPECT_NEAR(maxU, c.maxU, 1e-4f);
    }
    image->SetFillAmount(0.0f);
    Tick();
    EXPECT_TRUE(Draw().Empty()) << "an empty fill draws nothing";
}

TEST_F(UiRendererTest, SpritesDrawTheirLookAndAnUnknownOneAPlaceholderWarnedOnce) {
    SpriteLook look = Look("Coin", {64, 64});
    look.shape = SpriteShape::Circle;
    look.color = Color::Yellow();
    look.glyph = "$";
    look.glyphColor = Color::Black();
    SpriteLibrary::AddSheet("Default", SpriteSheet{{look}});
    Canvas* canvas = MakeCanvas();
    Image* coin = MakeImage("Coin", T(canvas), 0, 0, 100, 100);
    coin->SetSprite("Coin");
    coin->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    Tick();
    const DrawList2D& list = Draw();
    // The look gives two commands, first the painted shape as a textured quad, then its glyph as
    // text on top.
    ASSERT_EQ(list.Commands().size(), 2u);
    const auto& quad = std::get<DrawList2D::Triangles>(list.Commands()[0]);
    // The command holds a base texture pointer. The cast is needed to read pixels and fails the
    // assert below if the texture is of another kind.
    auto image = std::dynamic_pointer_cast<Texture2D>(quad.texture);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 128) << "painted at the power of two above its drawn size";
    // The pixel is fully opaque although the image's alpha is 0.5, so the image's colour is not
    // painted into the texture.
    EXPECT_EQ(image->GetPixel(64, 64), Color::Yellow());
    EXPECT_EQ(image->GetPixel(0, 0).a, 0.0f) << "outside the circle";
    const auto& glyph = std::get<DrawList2D::Text>(list.Commands()[1]);
    EXPECT_EQ(glyph.utf8, "$");
    EXPECT_EQ(glyph.rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(glyph.horizontal, DrawList2D::HAlign::Center);
    EXPECT_EQ(glyph.color, (Color{0.0f, 0.0f, 0.0f, 0.5f})) << "the glyph is tinted with the image";

    // Takes the known sprite out of the drawing so that what follows comes from the unknown name.
    coin->GetGameObject()->SetActive(false);
    // Two images and a sprite tag in a text ask for the same missing name. Over three draws that
    // makes many chances to warn, of which one may be used.
    for (const char* name : {"First", "Second"}) {
        MakeImage(name, T(canvas), 0, 0, 10, 10)->SetSprite("Nope");
    }
    auto* text = MakeRect("Label", T(canvas), 0, 200, 300, 50)->GetGameObject()->AddComponent<Text>();
    text->SetText("x<sprite name=Nope>");
    Tick();
    for (int frame = 0; frame < 3; ++frame) {
        int placeholders = 0;
        for (const auto& command : Draw().Commands()) {
            if (const auto* t = std::get_if<DrawList2D::Triangles>(&command)) {
                // Counts commands, not quads. Neighbouring quads may share a command, so the check
                // below asks for at least one instead of an exact number.
                placeholders += t->texture == SpriteLibrary::PlaceholderImage() ? 1 : 0;
            }
        }
        EXPECT_GE(placeholders, 1);
    }
    int warnings = 0;
    for (const auto& line : log.Lines()) {
        warnings += line.text.find("Sprite 'Nope' has no look") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1) << "one warning per name, however often it is drawn";
}

TEST_F(UiRendererTest, RawImagesShowTheTextureTheirHandleStandsFor) {
    auto target = std::make_shared<RenderTexture>(64, 64);
    Canvas* canvas = MakeCanvas();
    auto* raw = MakeRect("Preview", T(canvas), 0, 0, 80, 40)->GetGameObject()->AddComponent<RawImage>();
    // The image gets a handle, not the texture pointer, so the test's own target can be dropped
    // later to see what the handle then stands for.
    raw->SetTexture(TextureHandles::Publish(target));
    raw->SetUvRect({0.25f, 0.0f, 0.5f, 1.0f});
    Tick();
    {
        // Kept in a scope of its own because the reference goes stale at the next draw.
        const auto& quad = OnlyTriangles();
        EXPECT_EQ(quad.texture, target);
        ASSERT_EQ(quad.vertices.size(), 6u);
        // Vertex 0 is the lower-left corner and vertex 2 the upper-right one. The texture
        // rectangle starts at u = 0.25 and is 0.5 wide, so the right edge samples u = 0.75.
        EXPECT_EQ(quad.vertices[0].uv, (Vector2{0.25f, 0.0f}));
        EXPECT_EQ(quad.vertices[2].uv, (Vector2{0.75f, 1.0f}));
        EXPECT_EQ(quad.vertices[2].position, (Vector2{80.0f, 40.0f}));
    }
    // The last drawn list still holds the texture at this point. The next Draw clears that list
    // before it resolves the handle, and only then is the texture gone.
    target.reset();
    Tick();
    EXPECT_EQ(OnlyTriangles().texture, nullptr) << "a texture that is gone leaves the colour alone";
    // Handle 0 also gives an untextured quad, and OnlyTriangles checks that the quad is still
    // drawn.
    raw->SetTexture(0);
    EXPECT_EQ(OnlyTriangles().texture, nullptr);
}

TEST_F(UiRendererTest, TextIsLaidOutInScreenPixelsOfItsScaledRectangle) {
    SpriteLibrary::AddSheet("Default", SpriteSheet{{Look("Gem", {32, 32})}});
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    // Doubles positions, sizes and font size alike, so the expected values below are twice those
    // given to the label.
    scaler->SetConstantScaleFactor(2.0f);
    auto* text = MakeRect("Label", T(canvas), 10, 20, 100, 50)->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(10.0f);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetText("ab <b>cd</b><sprite=0>");
    Tick();
    // On screen the box is (20, 40) to (220, 140); the font is 20 pixels, lines 25 high.
    std::vector<DrawList2D::Text> texts;
    std::vector<Rect> quads;
    for (const auto& command : Draw().Commands()) {
        if (const auto* t = std::get_if<DrawList2D::Text>(&command)) {
            texts.push_back(*t);
        } else if (const auto* t = std::get_if<DrawList2D::Triangles>(&command)) {
            quads.push_back(Bounds(t->vertices));
        }
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].utf8, "ab ");
    // The first line hangs from the top of the box: 140 - 25 = 115. Three characters of 10 pixels
    // take x from 20 to 50, where the bold run starts. Bold adds no width with this measurer.
    EXPECT_EQ(texts[0].rect, (Rect{20, 115, 30, 25}));
    EXPECT_FLOAT_EQ(texts[0].fontSize, 20.0f);
    EXPECT_FALSE(texts[0].bold);
    EXPECT_EQ(texts[1].utf8, "cd");
    EXPECT_EQ(texts[1].rect, (Rect{50, 115, 20, 25}));
    EXPECT_TRUE(texts[1].bold);
    ASSERT_EQ(quads.size(), 1u) << "the sprite by index in the default sheet";
    // The sprite follows the text at 50 + 20 = 70. It is as large as the font, 20 pixels, and
    // centred in the 25-pixel line: 115 + 2.5 = 117.5.
    EXPECT_EQ(quads[0], (Rect{70, 117.5f, 20, 20}));
}

} // namespace
