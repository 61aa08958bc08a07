#include "engine/ui/TextLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EstimatedTextMeasurer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "support/UiTestHelpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Every character half a font size wide, lines 1.25 font sizes high: easy sums.
class HalfEmMeasurer final : public ITextMeasurer {
public:
    float LineWidth(std::string_view utf8, float fontSize, bool bold) override {
        float chars = 0.0f;
        for (size_t i = 0; i < utf8.size(); ++i) {
            // UTF-8 continuation bytes have 10 as their top two bits. Skipping them counts
            // characters instead of bytes, so a three-byte CJK character adds 1.
            chars += (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 ? 1.0f : 0.0f;
        }
        return chars * fontSize * 0.5f * (bold ? 2.0f : 1.0f);
    }
    float LineHeight(float fontSize, bool /*bold*/) override { return fontSize * 1.25f; }
};

/// The lines as text: pieces joined by '|', sprites as [name].
std::vector<std::string> Lines(const TextLayoutResult& layout) {
    // Sized from the layout's lines and not from its pieces, so a line without pieces still gives
    // an empty string: "a<br><br>b" has two pieces but three lines.
    std::vector<std::string> lines(layout.lines.size());
    for (const TextPiece& piece : layout.pieces) {
        std::string& line = lines[static_cast<size_t>(piece.line)];
        if (!line.empty()) {
            line += '|';
        }
        line += piece.kind == TextPiece::Kind::Sprite ? "[" + piece.text + "]" : piece.text;
    }
    return lines;
}

TextLayoutResult Lay(const std::string& rich, float width, bool wrap = true,
                     TextAnchor alignment = TextAnchor::UpperLeft, float height = 0.0f) {
    HalfEmMeasurer measurer;
    TextLayoutSettings settings;
    settings.width = width;
    settings.height = height;
    settings.wrap = wrap;
    settings.alignment = alignment;
    return TextLayout::Layout(RichText::Parse(rich, TextStyle{20.0f}), settings, measurer);
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndInsideWordsThatCannotFit) {
    // The width is inclusive: the 13 characters of "one two three" fill 130 exactly and stay
    // together, while at 100 the last word moves down. A word too long for any line starts on a
    // new one before it is split, so "ab abcdefghij" at 40 leaves "ab" alone although a blank and
    // one letter would still fit. CJK characters may part without a space.
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // 20-pixel font: 10 pixels a character.
    const std::vector<Case> cases = {
        {"one two three", 100, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"aaaa     bbbb", 60, {"aaaa", "bbbb"}}, // blanks at a wrap vanish
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"ab abcdefghij", 40, {"ab", "abcd", "efgh", "ij"}},
        {"a<br>b", 500, {"a", "b"}},
        {"a<br><br>b", 500, {"a", "", "b"}},
        {"a<br>", 500, {"a", ""}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         30, // five CJK characters
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xA7\xE3\x81\x99"}},
        {"x <sprite name=Coin> y", 1000, {"x |[Coin]| y"}},
        {"red <color=#FF0000>hot</color> day", 1000, {"red |hot| day"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(Lay(c.text, c.width)), c.lines) << c.text << " in " << c.width;
    }
    EXPECT_EQ(Lines(Lay("one two three", 40, false)), std::vector<std::string>{"one two three"})
        << "without wrapping only breaks split lines";
    // Empty text has no lines at all, unlike the empty line that a trailing break opens.
    EXPECT_TRUE(Lay("", 100).lines.empty());
}

TEST(TextLayoutTest, PiecesArePlacedByAlignmentAndShareTheirLinesBottom) {
    // "ab" 20 px wide, "cd" 20 px; the box is 100 x 100, each line 25 high.
    TextLayoutResult centred = Lay("ab<br>cdcd", 100, true, TextAnchor::MiddleCenter, 100);
    ASSERT_EQ(centred.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(centred.pieces[0].x, 40.0f);
    EXPECT_FLOAT_EQ(centred.pieces[1].x, 30.0f);
    EXPECT_FLOAT_EQ(centred.pieces[0].top, 25.0f) << "two 25-pixel lines centred in 100";
    EXPECT_FLOAT_EQ(centred.pieces[1].top, 50.0f);
    // The size is that of the text, not of the box: the widest line, 40, by two lines of 25.
    EXPECT_EQ(centred.size, (Vector2{40.0f, 50.0f}));

    TextLayoutResult right = Lay("ab ", 100, true, TextAnchor::LowerRight, 100);
    ASSERT_EQ(right.pieces.size(), 1u);
    // 100 - 20 = 80; counting the blank would give 70.
    EXPECT_FLOAT_EQ(right.pieces[0].x, 80.0f) << "a trailing blank does not push the line";
    EXPECT_FLOAT_EQ(right.pieces[0].top, 75.0f);

    // A big letter raises the line; the small one sits on the same bottom.
    TextLayoutResult mixed = Lay("<size=40>B</size>s", 500);
    ASSERT_EQ(mixed.pieces.size(), 2u);
    EXPECT_FLOAT_EQ(mixed.lines[0].height, 50.0f);
    EXPECT_FLOAT_EQ(mixed.pieces[0].top + mixed.pieces[0].height, 50.0f);
    // The small letter is 25 high in a 50-high line, so its top is at 25.
    EXPECT_FLOAT_EQ(mixed.pieces[1].top + mixed.pieces[1].height, 50.0f);
    EXPECT_FLOAT_EQ(mixed.pieces[1].x, 20.0f);
}

TEST(TextLayoutTest, SpritesAndSpacesTakeRoomInOutputPixels) {
    HalfEmMeasurer measurer;
    TextLayoutSettings settings;
    settings.width = 1000;
    settings.scale = 2.0f; // a canvas drawn twice as big
    settings.spriteAspect = [](const TextRun& run) { return run.text == "Wide" ? 2.0f : 1.0f; };
    TextLayoutResult layout = TextLayout::Layout(
        RichText::Parse("a<space=15>b<sprite name=Wide>c", TextStyle{20.0f}), settings, measurer);
    // Five runs give four pieces, as the space only moves what follows it. At scale 2 a character
    // is 20 wide: "a" ends at 20, "b" runs from 50 to 70, the sprite from 70 to 150, and "c"
    // starts there.
    ASSERT_EQ(layout.pieces.size(), 4u);
    EXPECT_FLOAT_EQ(layout.pieces[0].style.fontSize, 40.0f);
    EXPECT_FLOAT_EQ(layout.pieces[1].x, 20.0f + 30.0f) << "the space is scaled too";
    const TextPiece& sprite = layout.pieces[2];
    EXPECT_EQ(sprite.kind, TextPiece::Kind::Sprite);
    EXPECT_FLOAT_EQ(sprite.x, 70.0f);
    EXPECT_FLOAT_EQ(sprite.width, 80.0f) << "a font size high, twice as wide";
    EXPECT_FLOAT_EQ(sprite.height, 40.0f);
    EXPECT_FLOAT_EQ(sprite.top, 5.0f) << "centred in its 50-pixel line slot";
    EXPECT_FLOAT_EQ(layout.pieces[3].x, 150.0f);
}

TEST(EstimatedTextMeasurerTest, CharactersAreGivenTheWidthOfTheirClass) {
    EstimatedTextMeasurer estimate;
    struct Case {
        std::string text;
        float ems;
    };
    // A combining accent adds no width, so "e" with one measures as a single glyph. A byte that is
    // not valid UTF-8 counts as one glyph and is not dropped.
    const std::vector<Case> cases = {
        {"abc", 3 * EstimatedTextMeasurer::GlyphWidth},
        {"a b", 2 * EstimatedTextMeasurer::GlyphWidth + EstimatedTextMeasurer::SpaceWidth},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2 * EstimatedTextMeasurer::WideGlyphWidth}, // two ideographs
        {"e\xCC\x81", EstimatedTextMeasurer::GlyphWidth},                        // e and a combining accent
        {"\xFF", EstimatedTextMeasurer::GlyphWidth},                             // a stray byte
        {"", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(estimate.LineWidth(c.text, 20.0f, false), c.ems * 20.0f) << c.text;
    }
    EXPECT_FLOAT_EQ(estimate.LineWidth("abc", 20.0f, true),
                    estimate.LineWidth("abc", 20.0f, false) * EstimatedTextMeasurer::BoldFactor);
    EXPECT_FLOAT_EQ(estimate.LineHeight(20.0f, false), 20.0f * EstimatedTextMeasurer::LineSpacing);
}

class TextSizeTest : public Orvelle::Testing::UiTest {
protected:
    // The measurer and the sprite library are shared between tests, so what a test puts there is
    // taken out again.
    void TearDown() override {
        TextMeasurer::Reset();
        SpriteLibrary::Clear();
        UiTest::TearDown();
    }
};

TEST_F(TextSizeTest, SizeFittersFitTextMeasuredByTheCurrentMeasurer) {
    TextMeasurer::Set(std::make_shared<HalfEmMeasurer>());
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", T(canvas), 0, 0, 10, 10);
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20.0f);
    text->SetText("Coins <sprite name=Coin><br>x12");
    SpriteLook coin;
    coin.name = "Coin";
    coin.size = {30, 20};
    // The sheet is added after the text is set but before the tick, in time for the measuring. The
    // sprite is drawn as high as the font, 20, and keeps its 30:20 shape, so the line is 60 + 30 =
    // 90 wide.
    SpriteLibrary::AddSheet("Default", SpriteSheet{{coin}});
    auto* fitter = rt->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Tick();
    // "Coins " is 60 wide and the sprite, 20 high, 30 wide; two 25-pixel lines.
    EXPECT_EQ(rt->GetRect().Size(), (Vector2{90, 50}));

    text->SetText("a much longer line of text");
    Tick();
    // 26 characters of 10 each. The earlier width of 90 does not make the text wrap, since the
    // fitter sets the width as well.
    EXPECT_EQ(rt->GetRect().Size(), (Vector2{260, 25}));

    // Without a measurer set, the estimate is used.
    TextMeasurer::Reset();
    text->SetText("abcd");
    Tick();
    EXPECT_FLOAT_EQ(rt->GetRect().width, 4 * EstimatedTextMeasurer::GlyphWidth * 20.0f);
}

TEST_F(TextSizeTest, WrappedTextAsksForTheHeightOfItsLinesAtItsWidth) {
    TextMeasurer::Set(std::make_shared<HalfEmMeasurer>());
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", T(canvas), 0, 0, 100, 10);
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(20.0f);
    text->SetText("one two three four");
    auto* fitter = rt->GetGameObject()->AddComponent<ContentSizeFitter>();
    // With the height alone fitted, the width stays 100 and decides the wrapping. "three four" is
    // 10 characters, exactly 100, and stays on one line. Once wrapping is off, the 180-pixel text
    // takes a single line of 25.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Tick();
    EXPECT_EQ(rt->GetRect().Size(), (Vector2{100, 50})) << "\"one two\" and \"three four\"";
    text->SetWordWrapping(false);
    Tick();
    EXPECT_EQ(rt->GetRect().height, 25);
}

} // namespace
