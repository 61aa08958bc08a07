/*
 * Checks the shape of the saved player record and that it survives being written as text and read
 * back. One test turns a default record into JSON and looks at its members, their order and their
 * nulls. The other fills a record with upgraded stats, reads it back from indented text, and
 * compares both the values and a second writing of the text.
 */
#include "game/shell/save/PlayerSaveData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Entities;
using Core::Configs::Meta::StatLevelsData;
using Core::Save::PlayerSaveData;

namespace {

// Lists the members in the order the object holds them, so comparing with a plain vector checks
// the order as well as the names.
std::vector<std::string> Keys(const Engine::Json::Value& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) {
        keys.push_back(it.key());
    }
    return keys;
}

} // namespace

TEST(PlayerSaveDataTest, ANewRecordHasTheTypesDefaultsAndNoStats) {
    const Engine::Json::Value json = Engine::Json::ToJson(PlayerSaveData{});
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"Money", "RewardTickets", "LevelIndex", "PlayerStats",
                                                    "FirstEnter", "Settings"}));
    EXPECT_EQ(json["Money"], 0);
    EXPECT_EQ(json["FirstEnter"], false);
    EXPECT_EQ(Keys(json["PlayerStats"]),
              (std::vector<std::string>{"ManualStats", "MovementSpeed", "TimerSeconds", "MoneyEarning"}));
    for (const char* member : {"ManualStats", "MovementSpeed", "TimerSeconds", "MoneyEarning"}) {
        // A stat that is not set is still written, as a null member, so the file has the same
        // members with or without it.
        EXPECT_TRUE(json["PlayerStats"][member].is_null()) << member;
    }
    EXPECT_EQ(Keys(json["Settings"]), (std::vector<std::string>{"Music", "Sound", "Vibro", "Version",
                                                                "PreviousVersion", "MuteAudio"}));
    EXPECT_EQ(json["Settings"]["Music"], true);
    EXPECT_EQ(json["Settings"]["Sound"], true);
    EXPECT_EQ(json["Settings"]["Vibro"], false);
    EXPECT_TRUE(json["Settings"]["Version"].is_null());
}

TEST(PlayerSaveDataTest, StatsRoundTripExactlyThroughTheFile) {
    PlayerSaveData record;
    record.Money = 1234;
    record.LevelIndex = 7;
    record.PlayerStats.ManualStats = std::make_shared<ManualStats>(Core::Equipment::ManualStatsData(10, 100),
                                                                   StatLevelsData{2.0f, 50, 1.0f, 25, 3, 1},
                                                                   StatLevelsData{10.0f, 50, 5.0f, 25, 3, 1});
    record.PlayerStats.MoneyEarning =
        std::make_shared<ResourceEarningStat>(1.0f, StatLevelsData{0.1f, 100, 0.05f, 50, 5, 1});
    // Repeated additions of 0.05 and 0.1 leave rounding errors in the float, which shows whether
    // the text carries enough digits to restore it exactly.
    for (int i = 0; i < 7; ++i) {
        record.PlayerStats.MoneyEarning->UpgradeLevel(); // values that are not exact in binary
    }
    record.Settings.PreviousVersion = "";

    const std::string text = Engine::Json::ToText(record, Engine::Json::Format::Indented);
    const PlayerSaveData read = Engine::Json::FromText<PlayerSaveData>(text);
    EXPECT_EQ(read.Money, 1234);
    EXPECT_EQ(read.LevelIndex, 7);
    ASSERT_NE(read.PlayerStats.MoneyEarning, nullptr);
    // Compared without a tolerance: the value must come back bit for bit, not merely close.
    EXPECT_EQ(read.PlayerStats.MoneyEarning->RawValue(), record.PlayerStats.MoneyEarning->RawValue());
    // Seven upgrades end at index 6, so a stat with nothing bought stands at -1 and the first
    // upgrade reaches level 0.
    EXPECT_EQ(read.PlayerStats.MoneyEarning->CurrentLevelIndex(), 6);
    EXPECT_EQ(read.PlayerStats.MoneyEarning->LevelsData(), record.PlayerStats.MoneyEarning->LevelsData());
    EXPECT_EQ(read.PlayerStats.ManualStats->HealthPointsStat()->RawValue(), 100.0f);
    EXPECT_EQ(read.PlayerStats.MovementSpeed, nullptr)
        << "an absent stat stays absent for the repair that follows";
    EXPECT_EQ(read.Settings.PreviousVersion, std::optional<std::string>(""));
    EXPECT_EQ(read.Settings.Version, std::nullopt);
    // Writing the read record again covers the members not checked one by one: a value lost or
    // altered on reading would change the text.
    EXPECT_EQ(Engine::Json::ToText(read, Engine::Json::Format::Indented), text);
}
