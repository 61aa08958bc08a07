/*
 * Checks the JSON layer both ways: values to text, text to values, and the errors in between. The
 * structs here describe themselves through a Fields method that hands each name and member to a
 * visitor, and the same method serves reading and writing. Most failure tests look at the path in
 * JsonError as well as its message, since the path tells a user which field to mend. Number tests
 * compare floats by their bits and keep the printed text short.
 */
#include "engine/storage/Json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The jump to 7 makes sure that the number of an enumerator is written, not its position in the
// list.
enum class Environment { Forest = 0, Desert = 1, Ice = 7 };

struct Reward {
    int Money = 0;
    int Tickets = 0;
    // The order of the calls in Fields is the order of the members in the text.
    template <class V>
    void Fields(V& v) {
        v("Money", Money);
        v("Tickets", Tickets);
    }
    bool operator==(const Reward&) const = default;
};

// Holds one member for each common kind of value, so a single sample covers them together. The
// defaulted comparison lets a round trip be checked in one line.
struct Save {
    int Money = 0;
    bool Sound = true;
    float Speed = 0.0f;
    double Precise = 0.0;
    std::string Name;
    Environment Type = Environment::Forest;
    Reward Last;
    std::vector<Reward> History;
    std::map<std::string, int> Counters;
    std::optional<int> Best;
    // A byte type that must be written as a number, not as a character, and be checked against 0
    // to 255 when read.
    uint8_t Slot = 0;
    template <class V>
    void Fields(V& v) {
        v("Money", Money);
        v("Sound", Sound);
        v("Speed", Speed);
        v("Precise", Precise);
        v("Name", Name);
        v("Type", Type);
        v("Last", Last);
        v("History", History);
        v("Counters", Counters);
        v("Best", Best);
        v("Slot", Slot);
    }
    bool operator==(const Save&) const = default;
};

Save Sample() {
    Save save;
    save.Money = 1250;
    save.Sound = false;
    save.Speed = 0.1f;
    save.Precise = 0.1;
    save.Name = "Ada";
    save.Type = Environment::Ice;
    save.Last = {5, 1};
    save.History = {{1, 0}, {2, 3}};
    // Given out of order on purpose: std::map sorts its keys, so "losses" comes before "wins" in
    // the text.
    save.Counters = {{"wins", 3}, {"losses", 1}};
    save.Best = 42;
    save.Slot = 255;
    return save;
}

struct WithFloat {
    std::vector<float> Values;
    template <class V>
    void Fields(V& v) {
        v("Values", Values);
    }
};

// Covers containers and pointers that Save lacks. It has no comparison of its own because
// comparing the pointers would compare addresses, so the test checks member by member.
struct Holder {
    std::map<Environment, std::string> ByType;
    std::unordered_map<int, bool> ByIndex;
    std::array<int, 3> Triple{};
    // std::vector<bool> hands out proxy objects instead of references to bool, so it cannot be
    // read and written like other vectors.
    std::vector<bool> Flags;
    std::unique_ptr<Reward> Owned;
    std::shared_ptr<Reward> Shared;
    std::vector<std::optional<int>> Gaps;
    template <class V>
    void Fields(V& v) {
        v("ByType", ByType);
        v("ByIndex", ByIndex);
        v("Triple", Triple);
        v("Flags", Flags);
        v("Owned", Owned);
        v("Shared", Shared);
        v("Gaps", Gaps);
    }
};

/// "-0.00120e+5" -> 2 ("12").
size_t SignificantDigits(std::string_view number) {
    // Drops the exponent, whose digits do not count. Without one, find_first_of returns npos and
    // substr keeps the whole text.
    number = number.substr(0, number.find_first_of("eE"));
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    // Zeros at both ends only place the decimal point. In the example the digits are "000120", the
    // first other digit is at 3 and the last at 4, which gives 2.
    size_t first = digits.find_first_not_of('0');
    // A zero such as "0.0" has nothing but zeros and counts as one digit.
    if (first == std::string::npos) {
        return 1;
    }
    size_t last = digits.find_last_not_of('0');
    return last - first + 1;
}

// Comparing bits tells -0.0 from 0.0, which the == operator treats as equal.
uint32_t Bits(float value) {
    return std::bit_cast<uint32_t>(value);
}

} // namespace

TEST(JsonTest, WritesIndentedInFieldOrderWithEnumsAsIntegers) {
    // Speed is a float and Precise a double, yet both must print as 0.1. Widening the float
    // directly would show extra digits.
    const char* expected = R"({
  "Money": 1250,
  "Sound": false,
  "Speed": 0.1,
  "Precise": 0.1,
  "Name": "Ada",
  "Type": 7,
  "Last": {
    "Money": 5,
    "Tickets": 1
  },
  "History": [
    {
      "Money": 1,
      "Tickets": 0
    },
    {
      "Money": 2,
      "Tickets": 3
    }
  ],
  "Counters": {
    "losses": 1,
    "wins": 3
  },
  "Best": 42,
  "Slot": 255
})";
    EXPECT_EQ(Json::ToText(Sample(), Json::Format::Indented), expected);
    EXPECT_EQ(Json::ToText(Reward{5, 1}, Json::Format::Compact), R"({"Money":5,"Tickets":1})");
    EXPECT_EQ(Json::FromText<Save>(Json::ToText(Sample(), Json::Format::Indented)), Sample());
    EXPECT_EQ(Json::FromText<Save>(Json::ToText(Sample(), Json::Format::Compact)), Sample());
}

TEST(JsonTest, DefaultFormatIsCompactUntilSet) {
    // The default format is shared by the whole process, so the test first makes sure that nobody
    // has left it changed. The checks that follow are EXPECTs, which carry on after a failure, so
    // the last line still puts it back.
    ASSERT_EQ(Json::DefaultFormat(), Json::Format::Compact);
    EXPECT_EQ(Json::ToText(Reward{1, 2}), R"({"Money":1,"Tickets":2})");
    Json::SetDefaultFormat(Json::Format::Indented);
    EXPECT_EQ(Json::ToText(Reward{1, 2}), "{\n  \"Money\": 1,\n  \"Tickets\": 2\n}");
    EXPECT_EQ(Json::ToText(true), "true");
    EXPECT_EQ(Json::ToText(5), "5");
    Json::SetDefaultFormat(Json::Format::Compact);
}

TEST(JsonTest, MissingMembersKeepTheirValues) {
    Save save = Sample();
    // Reading into an existing object merges. The merge also goes into nested objects: Last keeps
    // its Money of 5 and only Tickets becomes 9.
    Json::FromText(R"({"Money": 7, "Last": {"Tickets": 9}})", save);
    Save expected = Sample();
    expected.Money = 7;
    expected.Last.Tickets = 9;
    EXPECT_EQ(save, expected);
}

struct Priced {
    int Price = 5;
    Reward Bonus;
    template <class V>
    void Fields(V& v) {
        // Required makes reading fail when the member is absent. Without it a missing Price would
        // quietly keep the default of 5.
        v("Price", Price, Json::Required);
        v("Bonus", Bonus);
    }
};

TEST(JsonTest, ARequiredMemberMustBeThereAndIsOtherwiseAnOrdinaryMember) {
    Priced read;
    Json::FromText(R"({"Price": 9})", read);
    EXPECT_EQ(read.Price, 9);
    // The mark affects reading only; the member is written like any other.
    EXPECT_EQ(Json::ToJson(read)["Price"], 9);

    std::vector<Priced> list;
    try {
        // The first element is complete and the second lacks its Price, so the path must carry the
        // index as well as the name.
        Json::FromText(R"([{"Price": 1}, {"Bonus": {"Money": 2}}])", list);
        ADD_FAILURE() << "no error";
    } catch (const Json::JsonError& e) {
        EXPECT_EQ(e.Path(), "[1].Price");
        EXPECT_EQ(e.Message(), "is missing, and nothing can stand in for it");
    }
    Priced wrong;
    // A null does not count as a value, even though the key is there.
    EXPECT_THROW(Json::FromText(R"({"Price": null})", wrong), Json::JsonError);
}

TEST(JsonTest, PresentContainersReplaceTheOldContents) {
    Save save = Sample();
    // Unlike nested objects, lists and maps are not merged: the two old entries give way to one.
    // The new entry starts from the defaults, so its Tickets is 0.
    Json::FromText(R"({"History": [{"Money": 9}], "Counters": {}, "Best": null})", save);
    EXPECT_EQ(save.History, (std::vector<Reward>{{9, 0}}));
    EXPECT_TRUE(save.Counters.empty());
    EXPECT_FALSE(save.Best.has_value());
}

TEST(JsonTest, AValueOfTheWrongKindNamesItsFieldPath) {
    struct Case {
        const char* json;
        const char* path;
        const char* message;
    };
    // Fractions are refused rather than cut off, and numbers must fit the member's own type: 1e39
    // fits a double but not a float. Map entries appear in the path as a quoted key in brackets. A
    // fault in the outermost value has an empty path.
    const Case cases[] = {
        {R"({"Money": "ten"})", "Money", R"(expected an integer, found "ten")"},
        {R"({"Money": 2.5})", "Money", "expected an integer, found 2.5"},
        {R"({"Money": 3000000000})", "Money", "3000000000 is out of range (-2147483648 to 2147483647)"},
        {R"({"Slot": 256})", "Slot", "256 is out of range (0 to 255)"},
        {R"({"Slot": -1})", "Slot", "-1 is out of range (0 to 255)"},
        {R"({"Sound": 1})", "Sound", "expected true or false, found 1"},
        {R"({"Speed": "fast"})", "Speed", R"(expected a number, found "fast")"},
        {R"({"Speed": 1e39})", "Speed", "is out of range"},
        {R"({"Name": null})", "Name", "expected a string, found null"},
        {R"({"Type": "Ice"})", "Type", R"(expected an integer, found "Ice")"},
        {R"({"Last": [1, 2]})", "Last", "expected an object, found an array"},
        {R"({"History": [{"Money": 1}, {"Money": true}]})", "History[1].Money",
         "expected an integer, found true"},
        {R"({"History": {"Money": 1}})", "History", "expected an array, found an object"},
        {R"({"Counters": {"wins": "many"}})", R"(Counters["wins"])", R"(expected an integer, found "many")"},
        {R"({"Best": false})", "Best", "expected an integer, found false"},
        {R"([1, 2])", "", "expected an object, found an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Save save;
        try {
            Json::FromText(c.json, save);
            ADD_FAILURE() << "no error";
        } catch (const Json::JsonError& e) {
            EXPECT_EQ(e.Path(), c.path);
            // Looks for a part of the message, because some cases list only the part that matters,
            // such as "is out of range".
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
            // what() puts the path and a colon before the message. With an empty path there is no
            // such prefix to look for.
            if (*c.path != '\0') {
                EXPECT_TRUE(std::string(e.what()).starts_with(std::string(c.path) + ": ")) << e.what();
            }
        }
    }
}

TEST(JsonTest, UnknownMembersAreSkippedUnlessRejected) {
    // "Mony" sits inside a list element, so the strict read must carry its option down into nested
    // values.
    const char* text = R"({"Money": 1, "History": [{"Money": 2, "Mony": 3}]})";
    Save save;
    Json::FromText(text, save);
    EXPECT_EQ(save.History.at(0).Money, 2);
    try {
        Json::FromText(text, save, Json::ReadOptions{.rejectUnknownMembers = true});
        FAIL() << "no error";
    } catch (const Json::JsonError& e) {
        EXPECT_EQ(e.Path(), "History[0].Mony");
        // The message lists the fields of Reward, the struct being read at that point, and not
        // those of the outer Save.
        EXPECT_EQ(e.Message(), "unknown field (the fields are: Money, Tickets)");
    }
}

TEST(JsonTest, TextThatIsNotJsonSaysWhere) {
    try {
        (void)Json::Parse("{\n  \"Money\": 1,\n  \"Sound\": tru }");
        FAIL() << "no error";
    } catch (const Json::JsonError& e) {
        // Broken text has no field to name here, so the path stays empty and the message gives the
        // line instead. The bad word stands on the third line.
        EXPECT_EQ(e.Path(), "");
        EXPECT_TRUE(e.Message().starts_with("not valid JSON: ")) << e.Message();
        EXPECT_NE(e.Message().find("line 3"), std::string::npos) << e.Message();
    }
    EXPECT_THROW((void)Json::Parse(""), Json::JsonError);
    EXPECT_THROW((void)Json::FromText<Save>("{\"Money\": 1"), Json::JsonError);
    // A byte order mark before the text is skipped, as it is when a file is read.
    EXPECT_EQ(Json::FromText<Reward>("\xEF\xBB\xBF{\"Money\": 4}").Money, 4);
}

TEST(JsonTest, NestingPastTheLimitIsRefused) {
    // Builds nested empty arrays; a depth of 2 gives "[[]]".
    auto arrays = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string objects;
    // The loop includes MaxDepth itself, so it opens MaxDepth + 1 objects, one more than allowed.
    // The case below closes the same number.
    for (size_t i = 0; i <= Json::MaxDepth; ++i) {
        objects += R"({"a": )";
    }
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    const Case cases[] = {
        {"arrays at the limit", arrays(Json::MaxDepth), false},
        {"arrays one past it", arrays(Json::MaxDepth + 1), true},
        {"objects past it", objects + "1" + std::string(Json::MaxDepth + 1, '}'), true},
        // Never closed: refused at the limit, before the missing ends are seen.
        {"a hundred thousand levels", std::string(100000, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The refused cases must fail with the depth message itself, so that a complaint about
        // unclosed brackets does not pass for it.
        if (!c.refused) {
            EXPECT_NO_THROW((void)Json::Parse(c.text));
            continue;
        }
        try {
            (void)Json::Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Json::JsonError& e) {
            EXPECT_EQ(e.Message(), "nested deeper than " + std::to_string(Json::MaxDepth) + " levels");
        }
    }
}

TEST(JsonTest, AKeyGivenTwiceKeepsItsFirstPlaceAndLastValueUnlessRefused) {
    Json::Value json = Json::Parse(R"({"a": 1, "b": 2, "a": {"c": 3, "c": 4}})");
    // "a" stays ahead of "b", where it first appeared, but takes the later value. The same rule
    // holds in the nested object, where c ends as 4.
    EXPECT_EQ(Json::Dump(json, Json::Format::Compact), R"({"a":{"c":4},"b":2})");
    struct Case {
        const char* text;
        const char* path;
    };
    // The second case checks that the path leads through a list: the first item has one Price and
    // the second has two.
    for (const Case c : {Case{R"({"b": 1, "a": 2, "b": 3})", "b"},
                         Case{R"({"Items": [{"Price": 1}, {"Price": 1, "Price": 2}]})", "Items[1].Price"}}) {
        SCOPED_TRACE(c.text);
        try {
            (void)Json::Parse(c.text, Json::ParseOptions{.rejectDuplicateKeys = true});
            ADD_FAILURE() << "no error";
        } catch (const Json::JsonError& e) {
            EXPECT_EQ(e.Path(), c.path);
            EXPECT_EQ(e.Message(), "the key is given twice");
        }
    }
}

TEST(JsonTest, ANumberTooLargeForADoubleNamesItsField) {
    try {
        (void)Json::Parse(R"({"Items": [1, {"Price": 1e400}]})");
        FAIL() << "no error";
    } catch (const Json::JsonError& e) {
        // 1e400 lies beyond the largest double, about 1.8e308. The text is well formed, so the
        // error can name the field.
        EXPECT_EQ(e.Path(), "Items[1].Price");
        EXPECT_TRUE(e.Message().starts_with("not valid JSON: number overflow")) << e.Message();
    }
}

TEST(JsonTest, AnObjectOfManyKeysKeepsTheirOrder) {
    std::string text = "{";
    // Keys run down from 99999 to 0, so sorting them would put another key first. Only the last
    // entry, 0, closes the object instead of adding a comma.
    for (int i = 99999; i >= 0; --i) {
        text += "\"" + std::to_string(i) + "\":" + std::to_string(i) + (i > 0 ? "," : "}");
    }
    Json::Value json = Json::Parse(text);
    ASSERT_EQ(json.size(), 100000u);
    EXPECT_EQ(json.begin().key(), "99999");
    // A lookup by name must still work when the key stands at the very end.
    EXPECT_EQ(json["0"], 0);
}

TEST(JsonTest, FloatsPrintShort) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers keep a ".0". The pairs around the limits show where the notation changes: 1e20
    // is written out and 1e21 is not, 0.000001 is written out and 1e-7 is not. The list also holds
    // the largest float, a value at the bottom of the range, and both zeros.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {3.0f, "3.0"},
        {-0.3f, "-0.3"},
        {100.25f, "100.25"},
        {16777216.0f, "16777216.0"},
        {1e-45f, "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {1e20f, "100000000000000000000.0"},
        {1e21f, "1e+21"},
        {0.000001f, "0.000001"},
        {1e-7f, "1e-7"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = Json::ToText(c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Bits(Json::FromText<float>(text)), Bits(c.value));
    }
}

TEST(JsonTest, RandomFloatsRoundTripExactlyAndStayShort) {
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<uint32_t> anyBits;
    std::uniform_real_distribution<float> everyday(-1000.0f, 1000.0f);
    std::vector<float> values;
    for (int i = 0; i < 50000; ++i) {
        // Random bits reach every exponent, including the tiny denormal values, which a uniform
        // range would hardly ever hit.
        float value = std::bit_cast<float>(anyBits(random));
        // Bit patterns for infinity and NaN are left out because the writer refuses them. The
        // everyday value is added either way, so there are at least 50000 values.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        values.push_back(everyday(random));
    }
    std::string text = Json::ToText(values);
    std::vector<float> back = Json::FromText<std::vector<float>>(text);
    ASSERT_EQ(back.size(), values.size());
    Json::Value parsed = Json::Parse(text);
    int failures = 0;
    // Stops after about ten failures, so that a general fault does not flood the output.
    for (size_t i = 0; i < values.size() && failures < 10; ++i) {
        if (Bits(back[i]) != Bits(values[i])) {
            ++failures;
            ADD_FAILURE() << "value " << i << " read back as " << back[i];
        }
        // No more significant digits than the shortest text of the float.
        std::string printed = Json::Dump(parsed[i], Json::Format::Compact);
        std::string shortest = Json::ShortestText(values[i]);
        // Compares digit counts and not the texts, since the two may place the decimal point or
        // the exponent differently.
        if (SignificantDigits(printed) > SignificantDigits(shortest)) {
            ++failures;
            ADD_FAILURE() << printed << " has more digits than " << shortest;
        }
    }
}

TEST(JsonTest, FloatAsDoubleStaysOnTheFloat) {
    for (float value : {0.1f, 1.0f / 3.0f, 123456.79f, 1e-40f, 7.038531e-26f}) {
        double shown = Json::FloatAsDouble(value);
        // The double may differ from the exact value of the float, but it must round back to the
        // same bits.
        EXPECT_EQ(Bits(static_cast<float>(shown)), Bits(value)) << value;
    }
    // A plain cast would give about 0.10000000149. The result must be the double that is written
    // as 0.1.
    EXPECT_EQ(Json::FloatAsDouble(0.1f), 0.1);
}

TEST(JsonTest, NonFiniteNumbersAreRefusedWhenWriting) {
    // JSON has no way to write NaN or infinity. The NaN comes second, so the path must point at
    // index 1.
    WithFloat record{{1.0f, std::numeric_limits<float>::quiet_NaN()}};
    try {
        (void)Json::ToJson(record);
        FAIL() << "no error";
    } catch (const Json::JsonError& e) {
        EXPECT_EQ(e.Path(), "Values[1]");
    }
    EXPECT_THROW((void)Json::ToJson(std::numeric_limits<double>::infinity()), Json::JsonError);
}

TEST(JsonTest, ContainersPointersAndKeysRoundTrip) {
    Holder holder;
    holder.ByType = {{Environment::Desert, "sand"}, {Environment::Ice, "snow"}};
    // Just one entry, because the order of an unordered_map is not fixed and the expected text
    // below is.
    holder.ByIndex = {{-3, true}};
    holder.Triple = {1, 2, 3};
    holder.Flags = {true, false, true};
    holder.Shared = std::make_shared<Reward>(Reward{4, 5});
    holder.Gaps = {1, std::nullopt, 3};
    std::string text = Json::ToText(holder);
    // Map keys are always strings in JSON, so enum and integer keys are quoted. An empty pointer
    // and an empty optional both become null.
    EXPECT_EQ(
        text,
        R"({"ByType":{"1":"sand","7":"snow"},"ByIndex":{"-3":true},"Triple":[1,2,3],)"
        R"("Flags":[true,false,true],"Owned":null,"Shared":{"Money":4,"Tickets":5},"Gaps":[1,null,3]})");

    Holder back;
    // Filled beforehand, so that the null in the text has to clear it. Left empty, the check below
    // would pass even if null were ignored.
    back.Owned = std::make_unique<Reward>();
    Json::FromText(text, back);
    EXPECT_EQ(back.ByType, holder.ByType);
    EXPECT_EQ(back.ByIndex, holder.ByIndex);
    EXPECT_EQ(back.Triple, holder.Triple);
    EXPECT_EQ(back.Flags, holder.Flags);
    EXPECT_EQ(back.Owned, nullptr);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(back.Shared, nullptr);
    EXPECT_EQ(*back.Shared, (Reward{4, 5}));
    EXPECT_EQ(back.Gaps, holder.Gaps);

    // Reads into a fresh Holder and expects an error at the given path, so one case cannot
    // influence the next.
    auto failsAt = [](const char* json, const char* path) {
        SCOPED_TRACE(json);
        Holder target;
        try {
            Json::FromText(json, target);
            ADD_FAILURE() << "no error";
        } catch (const Json::JsonError& e) {
            EXPECT_EQ(e.Path(), path) << e.what();
        }
    };
    // A key must parse as an int and fit in one, and an array of fixed size must get exactly that
    // many values. The last case shows that 0 does not pass for false.
    failsAt(R"({"ByIndex": {"two": true}})", R"(ByIndex["two"])");
    failsAt(R"({"ByIndex": {"99999999999": true}})", R"(ByIndex["99999999999"])");
    failsAt(R"({"Triple": [1, 2]})", "Triple");
    failsAt(R"({"Flags": [true, 0]})", "Flags[1]");
}

TEST(JsonTest, TextIsEscapedAndMustBeUtf8) {
    // The space after \x01 is needed: c and a are hex digits and would otherwise become part of
    // the escape.
    const std::string name = "say \"hi\"\\ line\nnext\ttab\x01 caf\xC3\xA9 \xF0\x9F\x98\x80";
    std::string text = Json::ToText(name);
    // Quotes, backslashes and control characters are escaped, while characters beyond ASCII go
    // through as they are.
    EXPECT_EQ(text, "\"say \\\"hi\\\"\\\\ line\\nnext\\ttab\\u0001 caf\xC3\xA9 \xF0\x9F\x98\x80\"");
    EXPECT_EQ(Json::FromText<std::string>(text), name);

    // Each string breaks the rules of UTF-8 in its own way; the last simply ends in the middle of
    // a character.
    const std::string broken[] = {"\xC3\x28", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ok\xC3"};
    for (const auto& bad : broken) {
        Save save;
        save.Name = bad;
        try {
            (void)Json::ToJson(save);
            ADD_FAILURE() << "no error";
        } catch (const Json::JsonError& e) {
            EXPECT_EQ(e.Path(), "Name");
        }
        // A Json::Value can be made from bad text directly, without passing through ToJson, so
        // Dump has to check for itself.
        EXPECT_THROW((void)Json::Dump(Json::Value(bad), Json::Format::Compact), Json::JsonError);
    }
}
