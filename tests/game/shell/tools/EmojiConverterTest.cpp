/*
 * Checks that sprite tags are built from a code, decorated by parameters and joined to text by
 * comparing whole output strings. The strings are made while the case table is initialised, and
 * the loop then compares each with its expected text.
 */
#include "game/shell/tools/EmojiConverter.h"

#include <gtest/gtest.h>

using namespace Tools;

TEST(EmojiConverterTest, BuildsDecoratedSpriteTagsBesideText) {
    struct Case {
        const char* name;
        std::string result;
        const char* expected;
    };
    // Parameters apply in list order, each to what has been built so far: size 50 then space 10
    // leaves the space after the closing size tag, while space -2 then size 4.5 puts the space
    // inside it. An empty code yields no sprite tag, yet its decoration still lands beside the
    // text.
    const Case cases[] = {
        {"tag alone", EmojiConverter::AddEmoji(EmojiConverter::GoldCode), "<sprite name=gold>"},
        {"emoji then empty text", EmojiConverter::EmojiAndText("", "gold"), "<sprite name=gold>"},
        {"no code still decorated",
         EmojiConverter::TextAndEmoji("12", "", {EmojiSpaceParameter{5, TypeSide::Left}}), "12<space=5>"},
        {"size then space on the right",
         EmojiConverter::EmojiGUIValidator(
             "<sprite name=gold>", {EmojiSizeParameter{50.0f}, EmojiSpaceParameter{10, TypeSide::Right}}),
         "<size=50><sprite name=gold></size><space=10>"},
        {"space then size wraps the space too",
         EmojiConverter::EmojiAndText("99", EmojiConverter::DollarEmojiCode,
                                      {EmojiSpaceParameter{-2, TypeSide::Left}, EmojiSizeParameter{4.5f}}),
         "<size=4.5><space=-2><sprite name=dollars></size>99"},
        {"price text", EmojiConverter::TextAndEmoji("250", EmojiConverter::DollarEmojiCodeNonActive),
         "250<sprite name=dollars_nonActive>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(EmojiConverterTest, CodesAreTheSpriteNamesOfTheIconAsset) {
    EXPECT_STREQ(EmojiConverter::TicketEmojiCode, "ticket");
    EXPECT_STREQ(EmojiConverter::HealthEmojiCode, "health");
    EXPECT_STREQ(EmojiConverter::DamageEmojiCode, "damage");
    EXPECT_STREQ(EmojiConverter::MoneyEarningCode, "moneyEarning");
}
