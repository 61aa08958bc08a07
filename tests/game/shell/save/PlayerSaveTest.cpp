/*
 * Follows the player's record from the file through start-up into the running services and back to
 * the file. A test may write a player file first, then starts the shell and reads the wallet,
 * levels, tutorial and stats. To check saving, it changes those services, pauses or quits the
 * application, and parses what was written. The last test needs no shell and checks the order in
 * which save subscribers are called.
 */
#include "engine/storage/Json.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/save/PlayerSaveLoadService.h"
#include "game/shell/save/SaveLoadSystemTrigger.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/support/ShellTest.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using Orvelle::Testing::ShellTest;

namespace {

class PlayerSaveTest : public ShellTest {
protected:
    // Call it before Start, or the start-up will not see the record. The folder is created here
    // because the shell has not run yet. The stream is a temporary, so the file is closed and
    // complete when the statement ends.
    void WritePlayerFile(const Engine::Json::Value& json) {
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << json.dump(2);
    }
    // Parses the file anew on each call, so a test can compare the record after one save and after
    // the next.
    Engine::Json::Value PlayerFile() const {
        std::ifstream in(FileData("Player"));
        return Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Core::Entities::Player::PlayerMetaService& Meta() const {
        return Resolve<Core::Entities::Player::PlayerMetaService>();
    }
};

TEST_F(PlayerSaveTest, AFirstStartTakesTheConfiguredDefaults) {
    // No player file has been written, so everything below comes from the configuration.
    Start();
    ASSERT_TRUE(RunStartUp());
    auto& wallet = Resolve<Core::Meta::Wallet>();
    EXPECT_EQ(wallet.Money().Value(), 100);
    EXPECT_EQ(wallet.RewardTickets().Value(), 0);
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 0);
    // Both tutorials are due on a first start.
    EXPECT_TRUE(Resolve<Core::Tutorial::TutorialService>().NeedShowEquipmentTutorial());
    EXPECT_TRUE(Resolve<Core::Tutorial::TutorialService>().NeedShowUpgradesTutorial());
    const auto& settings = Resolve<Core::Settings::SettingsService>();
    EXPECT_TRUE(settings.Music);
    EXPECT_TRUE(settings.Sound);
    EXPECT_FALSE(settings.Vibration);
    const Core::Meta::PlayerMetaStats& stats = Meta().Stats();
    EXPECT_EQ(stats.ManualStats->DamageStat()->RawValue(), 10.0f);
    EXPECT_EQ(stats.ManualStats->HealthPointsStat()->RawValue(), 100.0f);
    EXPECT_EQ(stats.MovementSpeed->RawValue(), 5.0f);
    EXPECT_EQ(stats.TimerSeconds->RawValue(), 45.0f);
    EXPECT_EQ(stats.MoneyEarning->RawValue(), 1.0f);
}

TEST_F(PlayerSaveTest, MissingStatsComeFromTheDefaultsAndValuesAreRebuiltFromTheConfiguredStart) {
    // A stored damage stat with two levels bought... and an old start value the build no longer has.
    Engine::Json::Value damage =
        Engine::Json::Value::object({{"_levelsData", Engine::Json::Value::object({{"StartValue", 3},
                                                                                  {"StartPrice", 10},
                                                                                  {"IncreaseValue", 5},
                                                                                  {"IncreasePrice", 5},
                                                                                  {"IncreaseValueStep", 1},
                                                                                  {"IncreasePriceStep", 1}})},
                                     {"_currentLevelIndex", 2},
                                     {"_startRawValue", 1},
                                     {"_rawValue", 999}});
    // The stored damage stat carries a raw value of 999 and a start value of 1, and neither may
    // survive. Health, the other stats, the tickets and the settings are left out, to show that a
    // partial record is filled up and not refused.
    WritePlayerFile(Engine::Json::Value::object(
        {{"Money", 321},
         {"LevelIndex", 3},
         {"PlayerStats", Engine::Json::Value::object(
                             {{"ManualStats", Engine::Json::Value::object({{"DamageStat", damage}})}})},
         {"FirstEnter", false}}));
    Start();
    ASSERT_TRUE(RunStartUp());
    const Core::Meta::PlayerMetaStats& stats = Meta().Stats();
    // The configured start value 10, then levels 0, 1 and 2 of the stored table: 3, 8 and 13.
    EXPECT_EQ(stats.ManualStats->DamageStat()->RawValue(), 34.0f);
    // Only the bought level and the table are taken from the file; the value is summed again as 10
    // + 3 + 8 + 13 = 34.
    EXPECT_EQ(stats.ManualStats->DamageStat()->CurrentLevelIndex(), 2);
    // Health, absent beside it, and the absent stats stand at the configured start values.
    EXPECT_EQ(stats.ManualStats->HealthPointsStat()->RawValue(), 100.0f);
    EXPECT_EQ(stats.MovementSpeed->RawValue(), 5.0f);
    EXPECT_EQ(stats.TimerSeconds->RawValue(), 45.0f);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), 321);
    EXPECT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 3);
    // The stored FirstEnter of false marks a returning player, so the tutorial is not due.
    EXPECT_FALSE(Resolve<Core::Tutorial::TutorialService>().NeedShowEquipmentTutorial());
}

TEST_F(PlayerSaveTest, PausingOrQuittingTheApplicationWritesTheWholeRecord) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // These changes are only in memory until the application is paused, so finding them in the
    // file shows that the pause itself saves.
    Resolve<Core::Levels::GameLevelsManager>().SetCurrentLevelIndex(7);
    Resolve<Core::Meta::Wallet>().AddMoney(50);
    runtime->SetApplicationPaused(true);
    Engine::Json::Value record = PlayerFile();
    EXPECT_EQ(record["LevelIndex"], 7);
    // The configured 100 plus the 50 just added.
    EXPECT_EQ(record["Money"], 150);
    EXPECT_EQ(record["FirstEnter"], true);
    std::vector<std::string> keys;
    // Walks the members in file order, so the comparison below also fixes the layout of the
    // record.
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Money", "RewardTickets", "LevelIndex", "PlayerStats",
                                              "FirstEnter", "Settings"}));

    // Added after the pause had saved 150, so 155 can reach the file only through the save on
    // quitting.
    Resolve<Core::Meta::Wallet>().AddMoney(5);
    Quit();
    EXPECT_EQ(PlayerFile()["Money"], 155);
}

TEST_F(PlayerSaveTest, CountsBelowZeroAndStatsThatOverflowAreBoundedSoSavesGoOn) {
    // A stat table whose levels add up past the largest float.
    Engine::Json::Value damage =
        Engine::Json::Value::object({{"_levelsData", Engine::Json::Value::object({{"StartValue", 3e38},
                                                                                  {"StartPrice", 10},
                                                                                  {"IncreaseValue", 3e38},
                                                                                  {"IncreasePrice", 5},
                                                                                  {"IncreaseValueStep", 1},
                                                                                  {"IncreasePriceStep", 1}})},
                                     {"_currentLevelIndex", 4},
                                     {"_startRawValue", 1},
                                     {"_rawValue", 1}});
    // The table starts at 3e38 and grows by 3e38 a level. 10 + 3e38 still fits in a float, but
    // adding the 6e38 of the next level does not. The sum would be infinity, for which JSON has no
    // number. The negative counts test the lower bound in the same record.
    WritePlayerFile(Engine::Json::Value::object(
        {{"Money", -500},
         {"RewardTickets", -5},
         {"PlayerStats", Engine::Json::Value::object(
                             {{"ManualStats", Engine::Json::Value::object({{"DamageStat", damage}})}})}}));
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), 0);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().RewardTickets().Value(), 0);
    // The sum stops at the largest float, a finite value that can be written and read again.
    EXPECT_EQ(Meta().Stats().ManualStats->DamageStat()->RawValue(), std::numeric_limits<float>::max());

    // The wallet goes on from the bounded 0 and not from -500, so the file must show 7.
    Resolve<Core::Meta::Wallet>().AddMoney(7);
    // This save has to write the bounded damage stat too, so a value that could not be stored
    // would show here.
    runtime->SetApplicationPaused(true);
    Engine::Json::Value record = PlayerFile();
    EXPECT_EQ(record["Money"], 7) << "the save is written";
    EXPECT_EQ(record["RewardTickets"], 0);
}

TEST_F(PlayerSaveTest, TheRecordIsWrittenIndentedWithoutChangingTheProcessWideFormat) {
    Start();
    ASSERT_TRUE(RunStartUp());
    // Checked before the save as well as after it, so the last check cannot pass merely because
    // the default was indented from the start.
    EXPECT_EQ(Engine::Json::DefaultFormat(), Engine::Json::Format::Compact);
    runtime->SetApplicationPaused(true);
    std::ifstream in(FileData("Player"));
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The line break and two spaces show the indented form, and Money comes first as in the
    // record's member order.
    EXPECT_TRUE(text.starts_with("{\n  \"Money\": ")) << text;
    EXPECT_EQ(Engine::Json::DefaultFormat(), Engine::Json::Format::Compact);
}

TEST(SaveLoadSystemTriggerTest, ServicesAnswerInTheOrderTheySubscribed) {
    Core::Save::SaveLoadSystemTrigger trigger;
    // With nobody subscribed yet, both calls must simply do nothing. The list further down shows
    // that they are not replayed to later subscribers either.
    trigger.Save();
    trigger.Load();
    // Declared before the subscriptions, so it outlives the lambdas that refer to it.
    std::vector<std::string> calls;
    Engine::Subscription first = trigger.OnSave.Subscribe([&] { calls.push_back("player"); });
    Engine::Subscription second = trigger.OnSave.Subscribe([&] { calls.push_back("leaderboard"); });
    trigger.Save();
    EXPECT_EQ(calls, (std::vector<std::string>{"player", "leaderboard"}));
}

} // namespace
