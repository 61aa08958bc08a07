/*
 * Feeds markup strings to the rich text parser and compares the runs it returns with the expected
 * ones. Describe turns a list of runs into one short string, so a table row can hold an input next
 * to its whole expected result and a failure is readable. One table covers markup that is
 * understood, the other markup that stays as text. The later tests check a custom base style, tag
 * stripping and plain parsing.
 */
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// A compact reading of runs: T"text"@size, S[name]@size, S#index, _width, / for a line break,
/// with +b / +i and #RRGGBBAA when not the base style.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    // std::to_string writes six decimals, so there is a point to stop the trimming: 50 becomes
    // "50.000000", then "50.", then "50", while 0.5 ends as "0.5".
    auto number = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
        return s;
    };
    for (const TextRun& run : runs) {
        if (!out.empty()) {
            out += ' ';
        }
        // Appends one piece at a time (chains of string + string trip a false warning in optimised builds).
        switch (run.kind) {
        case TextRun::Kind::Text:
            out.append("T\"").append(run.text).append("\"@").append(number(run.style.fontSize));
            break;
        case TextRun::Kind::Sprite:
            if (run.text.empty()) {
                out.append("S#").append(std::to_string(run.spriteIndex));
            } else {
                out.append("S[").append(run.text).append("]");
            }
            out.append("@").append(number(run.style.fontSize));
            break;
        case TextRun::Kind::Space:
            out.append("_").append(number(run.space));
            break;
        case TextRun::Kind::LineBreak:
            out += "/";
            // Skips the style marks below, so a line break reads as "/" whatever style is in
            // force.
            continue;
        }
        if (run.style.bold) {
            out += "+b";
        }
        if (run.style.italic) {
            out += "+i";
        }
        // White counts as the base colour and is left unwritten, so a run made white by a tag
        // would read like an untagged one.
        if (run.style.color != Color::White()) {
            out.append("#").append(run.style.color.ToHex());
        }
    }
    return out;
}

TEST(RichTextTest, ReadsTheTagsTheGameUses) {
    struct Case {
        const char* input;
        const char* runs;
    };
    // The default font size is 36, which makes 150% come to 54 and 0.5em to 18. Signed sizes add
    // to the size in force, not to the base: +4 gives 40, then -10 gives 30 rather than 26.
    const Case cases[] = {
        {"plain", R"(T"plain"@36)"},
        {"", ""},
        {"120 <sprite name=dollars>", R"(T"120 "@36 S[dollars]@36)"},
        {"<sprite name=\"ticket\">5", R"(S[ticket]@36 T"5"@36)"},
        {"<sprite=\"Emoji\" name=dollars_nonActive>", R"(S[dollars_nonActive]@36)"},
        {"<sprite=3>", R"(S#3@36)"},
        {"关卡 <size=80>1", R"(T"关卡 "@36 T"1"@80)"},
        {"a<size=50>b</size>c", R"(T"a"@36 T"b"@50 T"c"@36)"},
        {"<size=150%>x", R"(T"x"@54)"},
        {"<size=+4>x<size=-10>y", R"(T"x"@40 T"y"@30)"},
        {"<size=60>a<sprite name=s>", R"(T"a"@60 S[s]@60)"},
        {"a<space=20>b", R"(T"a"@36 _20 T"b"@36)"},
        {"a<space=0.5em>b", R"(T"a"@36 _18 T"b"@36)"},
        {"<color=#FFD700>gold</color> rest", R"(T"gold"@36#FFD700FF T" rest"@36)"},
        {"<color=#F00>r</color>", R"(T"r"@36#FF0000FF)"},
        {"<color=red>r", R"(T"r"@36#FF0000FF)"},
        {"<b>bold <i>both</i></b> none", R"(T"bold "@36+b T"both"@36+b+i T" none"@36)"},
        {"one\ntwo", R"(T"one"@36 / T"two"@36)"},
        {"one\r\ntwo<br>three", R"(T"one"@36 / T"two"@36 / T"three"@36)"},
        {"\n\n", "/ /"},
        {"<SIZE=40>x</Size>y", R"(T"x"@40 T"y"@36)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(RichText::Parse(c.input)), c.runs) << c.input;
    }
}

TEST(RichTextTest, KeepsWhatItCannotReadAsText) {
    // A tag that cannot be read joins the text around it in one run instead of splitting it. In
    // "<<b>x" the first bracket stays as text and the second still opens a tag. A size of -50
    // would take 36 below zero and stays as text, whereas -10 in the table above is applied.
    const std::pair<const char*, const char*> cases[] = {
        {"2 < 3", R"(T"2 < 3"@36)"},
        {"a <unknown> b", R"(T"a <unknown> b"@36)"},
        {"<size=big>x", R"(T"<size=big>x"@36)"},
        {"<size=-50>x", R"(T"<size=-50>x"@36)"},
        {"<color=#12345>x", R"(T"<color=#12345>x"@36)"},
        {"<sprite>", R"(T"<sprite>"@36)"},
        {"<sprite name=>", R"(T"<sprite name=>"@36)"},
        {"<sprite name=\"open>", R"(T"<sprite name="open>"@36)"},
        {"<<b>x", R"(T"<"@36 T"x"@36+b)"},
        {"<>", R"(T"<>"@36)"},
        {"tail <b", R"(T"tail <b"@36)"},
        {"x</size></color></b>y", R"(T"x"@36 T"y"@36)"}, // closing tags with nothing open are dropped
        {"</unknown>", R"(T"</unknown>"@36)"},
    };
    for (const auto& [input, runs] : cases) {
        EXPECT_EQ(Describe(RichText::Parse(input)), runs) << input;
    }
}

TEST(RichTextTest, RunsStartFromTheBaseStyle) {
    TextStyle base{50.0f, Color(0.2f, 0.4f, 0.6f, 0.5f), false, false};
    auto runs = RichText::Parse("a<color=#FF0000>b</color>c", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style, base);
    // The tag's colour, faded with the text.
    EXPECT_EQ(runs[1].style.color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(runs[2].style, base);
}

TEST(RichTextTest, StripTagsLeavesTheVisibleCharacters) {
    // The sprite and space tags leave nothing behind; the blank after 12 is the one typed between
    // the tags.
    EXPECT_EQ(RichText::StripTags("<b>12</b> <sprite name=dollars><space=4>x\ny"), "12 x\ny");
    EXPECT_EQ(RichText::StripTags("a < b"), "a < b");
}

TEST(RichTextTest, PlainParsingOnlySplitsLines) {
    // "\r\n" makes a single break, and the closing newline makes a break with no empty text run
    // after it.
    EXPECT_EQ(Describe(RichText::ParsePlain("<b>a</b>\r\nb\n")), R"(T"<b>a</b>"@36 / T"b"@36 /)");
}

} // namespace
