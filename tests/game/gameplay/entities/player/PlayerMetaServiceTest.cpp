/*
 * Checks how stat levels are bought with wallet money and how the whole set of stats is reset,
 * cloned and saved. The service holds the wallet and the stats through shared pointers, so the
 * tests change the wallet from outside and read the results from either side. A stat starts at
 * level index -1, and its first upgrade brings it to 0. Upgrades compare the price with the wallet
 * before anything changes, so the amount set beforehand decides the outcome.
 */
#include "game/gameplay/entities/player/PlayerMetaService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Debug.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"
#include "game/shell/configs/GameAssets.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Entities;
using Core::Configs::Meta::StatLevelsData;
using Core::Entities::Player::PlayerMetaService;
using Core::Meta::PlayerMetaStats;
using Core::Meta::Wallet;

namespace {

// The first upgrade adds `startValue` and costs `startPrice`: damage 10 with Table(2, 50) becomes
// 12 for 50. The other growth figures are the same for all the stats.
StatLevelsData Table(float startValue, int startPrice) {
    return {startValue, startPrice, 1.0f, 10, 1, 1};
}

// Makes new stat objects on every call, so two records share nothing unless one is copied from the
// other.
PlayerMetaStats MakeStats() {
    PlayerMetaStats stats;
    stats.ManualStats = std::make_shared<ManualStats>(Core::Equipment::ManualStatsData(10, 100),
                                                      Table(2.0f, 50), Table(10.0f, 50));
    stats.MovementSpeed = std::make_shared<MovementSpeedStat>(5.0f, Table(0.5f, 70));
    stats.TimerSeconds = std::make_shared<TimerSecondsStat>(45.0f, Table(2.0f, 60));
    stats.MoneyEarning = std::make_shared<ResourceEarningStat>(1.0f, Table(0.1f, 80));
    return stats;
}

class PlayerMetaServiceTest : public ::testing::Test {
protected:
    PlayerMetaServiceTest()
        : wallet(std::make_shared<Wallet>(60, 0)),
          service(MakeStats(), wallet, 15.0f, {"Hero", "hero_icon"}) {}

    // Has to stay above `service`: members are built in the order of declaration, and the service
    // takes this pointer.
    std::shared_ptr<Wallet> wallet;
    PlayerMetaService service;
};

} // namespace

TEST(PlayerMetaStatsTest, AllStatsListsSpeedTimeEarningThenDamageAndHealth) {
    PlayerMetaStats stats = MakeStats();
    const auto all = stats.AllStats();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], stats.MovementSpeed);
    EXPECT_EQ(all[1], stats.TimerSeconds);
    EXPECT_EQ(all[2], stats.MoneyEarning);
    EXPECT_EQ(all[3], stats.ManualStats->DamageStat());
    EXPECT_EQ(all[4], stats.ManualStats->HealthPointsStat());

    // Without ManualStats both of its entries are left out, 5 - 2 = 3, whereas a missing timer
    // keeps its place as null. Code that goes through the list must therefore expect null entries.
    stats.ManualStats = nullptr;
    stats.TimerSeconds = nullptr;
    const auto partial = stats.AllStats();
    ASSERT_EQ(partial.size(), 3u);
    EXPECT_EQ(partial[1], nullptr) << "an absent member is an empty entry";
}

TEST(PlayerMetaStatsTest, ACopyOfTheRecordSharesTheStats) {
    PlayerMetaStats stats = MakeStats();
    PlayerMetaStats copy = stats;
    // The record is copied, but its pointers still lead to the same stats, so a change through one
    // copy shows in the other.
    copy.MovementSpeed->SetRawValue(9.0f);
    EXPECT_EQ(stats.MovementSpeed->RawValue(), 9.0f);
}

TEST_F(PlayerMetaServiceTest, AnUpgradeThatTheWalletCanPayCostsTheNextLevelsPrice) {
    std::shared_ptr<DamageStat> damage = service.GetStat<DamageStat>();
    std::vector<std::string> calls;
    // Both handlers write into one list, which reveals the order: the new value is in place before
    // the upgrade is announced.
    auto changed = damage->ValueChanged().Subscribe([&](float, float, float) { calls.push_back("changed"); });
    auto upgraded = damage->LevelUpgraded().Subscribe([&](UpgradableStat&) { calls.push_back("upgraded"); });
    EXPECT_TRUE(service.TryUpgradeStat<DamageStat>());
    // 60 - 50 leaves 10, and the damage goes from 10 to 12.
    EXPECT_EQ(wallet->Money().Value(), 10);
    EXPECT_EQ(damage->RawValue(), 12.0f);
    EXPECT_EQ(damage->CurrentLevelIndex(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "upgraded"}));
}

TEST_F(PlayerMetaServiceTest, AnUnaffordableUpgradeChangesNothing) {
    wallet->AddMoney(-11); // 49 left for a price of 50
    int notified = 0;
    // Subscribed after the withdrawal above, so that change is not counted.
    auto money = wallet->Money().OnValueChanged().Subscribe([&](int) { ++notified; });
    EXPECT_FALSE(service.TryUpgradeStat(typeid(HealthPointsStat)));
    EXPECT_EQ(wallet->Money().Value(), 49);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(service.GetStat<HealthPointsStat>()->RawValue(), 100.0f);
    EXPECT_EQ(service.GetStat<HealthPointsStat>()->CurrentLevelIndex(), -1);
}

TEST_F(PlayerMetaServiceTest, AnAdUpgradeIsFree) {
    service.UpgradeStatForAdReward(typeid(TimerSecondsStat));
    // The time upgrade would cost exactly the 60 held, so a charge made by mistake would leave 0
    // here.
    EXPECT_EQ(wallet->Money().Value(), 60);
    EXPECT_EQ(service.Stats().TimerSeconds->RawValue(), 47.0f);
}

TEST_F(PlayerMetaServiceTest, LookupsByKind) {
    // The templated lookup also accepts base kinds and returns the first match in the order of
    // AllStats. The lookup by typeid compares the exact type, so a base kind finds nothing.
    EXPECT_EQ(service.GetStat<Stat>(), service.Stats().MovementSpeed) << "the first of AllStats";
    EXPECT_EQ(service.GetStat<UpgradableStat>(), service.Stats().MovementSpeed);
    EXPECT_EQ(service.GetStat<ResourceEarningStat>(), service.Stats().MoneyEarning);
    EXPECT_EQ(service.GetStat(typeid(HealthPointsStat)), service.Stats().ManualStats->HealthPointsStat());
    EXPECT_EQ(service.GetStat(typeid(UpgradableStat)), nullptr) << "the exact kind only";
}

TEST_F(PlayerMetaServiceTest, UpgradingSeveralChecksTheSummedPriceFirst) {
    // Speed 70 + time 60 = 130 > 60: refused before anything is bought.
    EXPECT_FALSE(service.TryUpgradeStats({typeid(MovementSpeedStat), typeid(TimerSecondsStat)}));
    EXPECT_EQ(wallet->Money().Value(), 60);
    EXPECT_EQ(service.Stats().MovementSpeed->CurrentLevelIndex(), -1);

    // 60 + 70 = 130, the exact sum of both prices, so the wallet ends at 0.
    wallet->AddMoney(70);
    EXPECT_TRUE(service.TryUpgradeStats({typeid(MovementSpeedStat), typeid(TimerSecondsStat)}));
    EXPECT_EQ(wallet->Money().Value(), 0);
    EXPECT_EQ(service.Stats().TimerSeconds->CurrentLevelIndex(), 0);

    // The same kind twice: the sum is of next prices seen before any purchase, so the second buy
    // finds the price risen and is refused on the way.
    Engine::LogCapture log;
    // Twice the first price of 80, which passes the check of the sum. The first purchase leaves
    // 80, and that no longer covers the raised price of the second.
    wallet->AddMoney(80 + 80);
    EXPECT_FALSE(service.TryUpgradeStats({typeid(ResourceEarningStat), typeid(ResourceEarningStat)}));
    EXPECT_EQ(service.Stats().MoneyEarning->CurrentLevelIndex(), 0) << "the upgrade made stays";
    EXPECT_TRUE(log.Has("Upgrade stat error"));
}

TEST_F(PlayerMetaServiceTest, AResetReturnsToTheStartStatsWithTheNewTables) {
    Orvelle::Testing::TempDir root;
    // Pairs of a file name and the config type written into that file. The names are what the
    // combined config further down refers to.
    const char* kinds[][2] = {{"Damage", "DamageLevelsConfig"},
                              {"Health", "HpLevelsConfig"},
                              {"Speed", "MovementSpeedLevelsConfig"},
                              {"Time", "TimerLevelsConfig"},
                              {"Earning", "MoneyEarningLevelsConfig"}};
    for (const auto& [name, type] : kinds) {
        Orvelle::Testing::TempDir::Write(root / "stat-levels" / (std::string(name) + ".json"),
                                         std::string(R"({"type": ")") + type + R"(", "LevelsData": {
                                             "StartValue": 3, "StartPrice": 5, "IncreaseValue": 1,
                                             "IncreasePrice": 5, "IncreaseValueStep": 1, "IncreasePriceStep": 1}})");
    }
    // The file's name without its extension is the key for Get, and its values name the five files
    // written above.
    Orvelle::Testing::TempDir::Write(root / "all-stats-levels/Second.json",
                                     R"({"MovementSpeedConfig": "Speed", "DamageLevelsConfig": "Damage",
                                         "HpLevelsConfig": "Health", "TimerLevelsConfig": "Time",
                                         "MoneyEarningLevelsConfig": "Earning"})");
    Engine::Assets assets;
    // The config types have to be known before Load, which reads the files by type.
    Core::Configs::RegisterGameAssets(assets);
    assets.Load(root.Path());
    const auto& config = assets.Get<Core::Configs::Meta::AllStatsLevelsConfig>("Second");

    // A copy of the record still points to the stats from before the reset, so the two sets can be
    // compared.
    const PlayerMetaStats original = service.Stats();
    // Raises the damage to 12 for 50, which leaves 10 in the wallet and gives the reset something
    // to undo.
    ASSERT_TRUE(service.TryUpgradeStat<DamageStat>());
    service.ResetStats(config);
    const PlayerMetaStats afterReset = service.Stats();
    EXPECT_NE(afterReset.ManualStats, original.ManualStats);
    for (const auto& stat : afterReset.AllStats()) {
        const auto upgradable = std::dynamic_pointer_cast<UpgradableStat>(stat);
        // 3 comes from the files just loaded; the tables from MakeStats start at other values.
        EXPECT_EQ(upgradable->LevelsData().StartValue, 3.0f);
        EXPECT_EQ(upgradable->CurrentLevelIndex(), -1);
    }
    EXPECT_EQ(afterReset.ManualStats->DamageStat()->RawValue(), 10.0f)
        << "the start value, not the bought one";
    EXPECT_EQ(afterReset.MovementSpeed->RawValue(), 5.0f);

    // The start objects themselves are current now, so what is bought after the reset stays in
    // them through a second reset of the same level.
    ASSERT_TRUE(service.TryUpgradeStat<DamageStat>());
    // The purchase before this cost 5 of the 10 left and added the new table's start value: 10 + 3
    // = 13.
    service.ResetStats(config);
    EXPECT_EQ(service.Stats().ManualStats, afterReset.ManualStats);
    EXPECT_EQ(service.Stats().ManualStats->DamageStat()->RawValue(), 13.0f);
    // The level goes back to -1 although the value stays at 13, so after this reset the level
    // index no longer tells how much was bought.
    EXPECT_EQ(service.Stats().ManualStats->DamageStat()->CurrentLevelIndex(), -1);
}

TEST_F(PlayerMetaServiceTest, CloningKeepsTheValuesAndDropsTheTables) {
    const PlayerMetaStats clone = PlayerMetaService::CloneStatsWithoutLevels(service.Stats());
    EXPECT_NE(clone.TimerSeconds, service.Stats().TimerSeconds);
    EXPECT_EQ(clone.TimerSeconds->RawValue(), 45.0f);
    // With no table left there is no next level to pay for, which shows as a price of 0.
    EXPECT_EQ(clone.TimerSeconds->NextLevel().Price, 0);
    EXPECT_EQ(clone.ManualStats->HealthPointsStat()->RawValue(), 100.0f);
    EXPECT_EQ(clone.ManualStats->HealthPointsStat()->NextLevel().Price, 0);
}

TEST_F(PlayerMetaServiceTest, ReadsAndWritesTheVeryStatObjectsOfTheRecord) {
    Core::Save::PlayerSaveData record;
    record.PlayerStats = MakeStats();
    // The service takes over the record's own objects, not just their values. Stat pointers
    // fetched from it before this call belong to the old set.
    service.ReadSave(record);
    EXPECT_EQ(service.Stats().MoneyEarning, record.PlayerStats.MoneyEarning);
    EXPECT_EQ(service.GetStat<ResourceEarningStat>(), record.PlayerStats.MoneyEarning);

    Core::Save::PlayerSaveData written;
    service.WriteSave(written);
    // Writing hands the same objects out again, so the written record goes on changing with later
    // upgrades.
    EXPECT_EQ(written.PlayerStats.ManualStats, record.PlayerStats.ManualStats);
    // The name and the extra seconds come from the constructor and are unaffected by ReadSave.
    EXPECT_EQ(service.PlayerContext().NamePlayer, "Hero");
    EXPECT_EQ(service.AdditionalAdsTimeSeconds(), 15.0f);
}
