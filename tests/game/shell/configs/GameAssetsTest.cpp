/*
 * Checks the game's configuration in two ways. GameConfig loads the real folder once, and the
 * tests over it check relations the data must keep: prices rise, each environment outdoes the one
 * before, no monster falls to a single hit. ProblemsOf loads small made-up folders and returns the
 * problems reported, which are compared by asset, field path and message. Both follow the same
 * order: register the asset types, load the files, then validate what was loaded.
 */
#include "game/shell/configs/GameAssets.h"

#include "engine/assets/Assets.h"
#include "engine/core/ObjectTemplates.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/HealthPointsStat.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/TimerSecondsStat.h"
#include "game/gameplay/entities/UpgradableStat.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"
#include "game/shell/configs/ArenaMonsterConfig.h"
#include "game/shell/configs/MoneySpawnPointConfig.h"
#include "game/shell/configs/MovementBoosterConfig.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/configs/PedestalViewConfig.h"
#include "game/shell/configs/PlayerMetaConfig.h"
#include "game/shell/configs/StatsContext.h"
#include "game/shell/configs/WeaponEquipmentItemConfig.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Core::Configs;
using Core::Equipment::BodyPart;
using Core::Equipment::EquipmentItemData;
using Equipment::WeaponType;

namespace {

// The order matters: the equipment test compares neighbours and expects each environment to outdo
// the one before it. Names of items and monsters begin with one of these words, and the platform
// pieces are named by the word alone.
const char* const Environments[] = {"Viking", "Desert", "SciFi"};

/// The game's own configuration folder, loaded and validated once for the tests that read it.
const Engine::Assets& GameConfig() {
    // Initialised by the first call and shared afterwards. The object is never deleted, so
    // references taken from it hold until the process ends. If loading throws, the static stays
    // uninitialised and the next call tries again, so each test that reads the configuration
    // reports the failure itself.
    static const Engine::Assets* assets = [] {
        auto* loaded = new Engine::Assets();
        RegisterGameAssets(*loaded);
        loaded->Load(std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config");
        Engine::ObjectTemplates templates;
        Core::Templates::RegisterGameTemplates(templates);
        // Validation gets the registered templates here, while ProblemsOf passes none. That is why
        // a made-up model name such as SwordModel goes unreported in the tests further down.
        ValidateGameAssets(*loaded, &templates);
        return loaded;
    }();
    return *assets;
}

// Finds the environment by the start of the name: VikingSword would give Viking. A name that
// starts with none of the words gives an empty string, which the equipment and monster tests turn
// into a failure.
std::string EnvironmentOf(const std::string& name) {
    for (const char* environment : Environments) {
        if (name.rfind(environment, 0) == 0) {
            return environment;
        }
    }
    return {};
}

// Returns the problems carried by an AssetError, or an empty list if the data was accepted.
// Validation is reached only when loading succeeded, so one call reports either load problems or
// validation problems, never both. An exception of another type passes through and fails the test.
std::vector<std::string> ProblemsOf(const std::function<void(Engine::Assets&)>& load) {
    Engine::Assets assets;
    RegisterGameAssets(assets);
    try {
        load(assets);
        ValidateGameAssets(assets);
    } catch (const Engine::AssetError& error) {
        return error.Problems();
    }
    return {};
}

} // namespace

TEST(GameAssetsTest, TheGamesConfigurationLoadsAndValidates) {
    // Stops here if loading fails; the checks below would only throw the same error again.
    ASSERT_NO_THROW(GameConfig());
    const auto& start = GameConfig().Get<Meta::AllStatsLevelsConfig>("Start");
    // A reference converts to false when it points to no asset, so this asks that the five tables
    // are all linked.
    EXPECT_TRUE(start.DamageLevelsConfig && start.HpLevelsConfig && start.MovementSpeedConfig &&
                start.TimerLevelsConfig && start.MoneyEarningLevelsConfig);
    EXPECT_FALSE(GameConfig().Get<Meta::StatsContext>("Context").StatsContextDataList().empty());
}

TEST(GameAssetsTest, EveryUpgradeTableRisesInPriceAndStrength) {
    for (const std::string& name : GameConfig().Names<Meta::StatLevelsConfig>()) {
        SCOPED_TRACE(name);
        const auto& table = GameConfig().Get<Meta::StatLevelsConfig>(name).LevelsData;
        // The table is read through the stat class, so the test sees the prices and values which
        // that class computes for a level, not the raw fields.
        Core::Entities::UpgradableStat stat(0.0f, table);
        EXPECT_GT(stat.GetLevel(0).Price, 0);
        EXPECT_GT(stat.GetLevel(0).Value, 0.0f);
        float total = 0.0f;
        for (int level = 0; level < 60; ++level) {
            const auto here = stat.GetLevel(level);
            const auto next = stat.GetLevel(level + 1);
            // The price has to rise at each level, while the value may stay the same from one
            // level to the next; the check after the loop asks that it has grown over the whole
            // span.
            EXPECT_LT(here.Price, next.Price) << "level " << level;
            EXPECT_LE(here.Value, next.Value) << "level " << level;
            const float before = total;
            total += here.Value;
            // A float total stops growing when the addend is too small for its precision, so
            // strict growth shows that each level still counts in the sum.
            EXPECT_GT(total, before);
        }
        EXPECT_GT(stat.GetLevel(59).Value, stat.GetLevel(0).Value);
    }
}

TEST(GameAssetsTest, TheStartTablesConfigureTheirOwnStats) {
    const auto& start = GameConfig().Get<Meta::AllStatsLevelsConfig>("Start");
    // Compares the stat type each table declares with the slot it is linked to. A health table
    // placed under DamageLevelsConfig would load, and is caught here.
    EXPECT_EQ(std::type_index(start.DamageLevelsConfig->StatType()), typeid(Core::Entities::DamageStat));
    EXPECT_EQ(std::type_index(start.HpLevelsConfig->StatType()), typeid(Core::Entities::HealthPointsStat));
    EXPECT_EQ(std::type_index(start.MovementSpeedConfig->StatType()),
              typeid(Core::Entities::MovementSpeedStat));
    EXPECT_EQ(std::type_index(start.TimerLevelsConfig->StatType()), typeid(Core::Entities::TimerSecondsStat));
    EXPECT_EQ(std::type_index(start.MoneyEarningLevelsConfig->StatType()),
              typeid(Core::Entities::ResourceEarningStat));
}

TEST(GameAssetsTest, EachEnvironmentSellsEveryPartAndBothWeaponKindsStrongerAndDearerThanTheLast) {
    // (environment, part, weapon kind) -> (stat, price)
    std::map<std::pair<BodyPart, WeaponType>, std::map<std::string, std::pair<int, int>>> slots;
    for (const std::string& name : GameConfig().Names<Equipment::EquipmentItemConfig>()) {
        const EquipmentItemData item(GameConfig().Get<Equipment::EquipmentItemConfig>(name));
        const std::string environment = EnvironmentOf(name);
        ASSERT_FALSE(environment.empty()) << name << " belongs to no environment";
        EXPECT_GT(item.Price(), 0) << name;
        // Items without a weapon kind are measured by their health points and weapons by their
        // damage.
        const int stat =
            item.WeaponType() == WeaponType::None ? item.Stats().HealthPoints() : item.Stats().Damage();
        EXPECT_GT(stat, 0) << name;
        // emplace leaves an existing entry alone and returns false, so a second item for the same
        // slot and environment is reported instead of replacing the first.
        auto [where, added] =
            slots[{item.Part(), item.WeaponType()}].emplace(environment, std::make_pair(stat, item.Price()));
        EXPECT_TRUE(added) << name << " repeats a slot of " << environment;
    }
    for (int part = 0; part <= 7; ++part) {
        const auto bodyPart = static_cast<BodyPart>(part);
        const bool hand = bodyPart == BodyPart::LeftHandWeapon || bodyPart == BodyPart::RightHandWeapon;
        // Six parts have the single kind None and the two hands have two kinds each, which makes 6
        // + 4 = 10 slots, or 30 items over the three environments.
        const std::vector<WeaponType> kinds =
            hand ? std::vector<WeaponType>{WeaponType::Melee, WeaponType::Range}
                 : std::vector<WeaponType>{WeaponType::None};
        for (WeaponType kind : kinds) {
            SCOPED_TRACE("part " + std::to_string(part) + " kind " + std::to_string(static_cast<int>(kind)));
            // Indexing a slot for which nothing was found creates an empty map, so the gap shows
            // up as a wrong size in the next check.
            const auto& byEnvironment = slots[{bodyPart, kind}];
            ASSERT_EQ(byEnvironment.size(), 3u);
            // Two comparisons: Viking with Desert, then Desert with SciFi. Both damage or health
            // and price must rise strictly.
            for (int i = 0; i + 1 < 3; ++i) {
                const auto& here = byEnvironment.at(Environments[i]);
                const auto& next = byEnvironment.at(Environments[i + 1]);
                EXPECT_LT(here.first, next.first) << Environments[i + 1] << " is not stronger";
                EXPECT_LT(here.second, next.second) << Environments[i + 1] << " is not dearer";
            }
        }
    }
}

TEST(GameAssetsTest, NoMonsterFallsToOneHitOfAHeroEquippedInItsEnvironment) {
    const auto& player = GameConfig().Get<Entities::PlayerMetaConfig>("PlayerMeta");
    EXPECT_GT(player.StartStats().Damage(), 0);
    EXPECT_GT(player.StartStats().HealthPoints(), 0);
    EXPECT_GT(player.MovementSpeed(), 0.0f);
    EXPECT_GT(player.TimerSeconds(), 0);
    EXPECT_EQ(player.RewardTickets(), 0) << "a new player's save starts without tickets anyway";

    // If the hero starts with 10 damage and the best weapons give 25 on the left and 15 on the
    // right, the entry is 50, and each monster of that environment needs at least 51 health
    // points.
    std::map<std::string, int> bestDamage; // hero start damage plus the strongest weapon of each hand
    for (const char* environment : Environments) {
        int left = 0;
        int right = 0;
        for (const std::string& name : GameConfig().Names<Equipment::WeaponEquipmentItemConfig>()) {
            if (EnvironmentOf(name) != environment) {
                continue;
            }
            // The names come from the weapon type, while the record is fetched through the base
            // type that EquipmentItemData is built from.
            const EquipmentItemData item(GameConfig().Get<Equipment::EquipmentItemConfig>(name));
            // Picks by reference which of the two maxima this weapon may raise, so the hands are
            // judged separately and their best values added.
            int& hand = item.Part() == BodyPart::LeftHandWeapon ? left : right;
            hand = std::max(hand, item.Stats().Damage());
        }
        bestDamage[environment] = player.StartStats().Damage() + left + right;
    }

    std::map<std::string, int> monsters;
    for (const std::string& name : GameConfig().Names<Entities::ArenaMonsterConfig>()) {
        SCOPED_TRACE(name);
        const auto& monster = GameConfig().Get<Entities::ArenaMonsterConfig>(name);
        const std::string environment = EnvironmentOf(name);
        ASSERT_FALSE(environment.empty());
        ++monsters[environment];
        EXPECT_GT(monster.StartStats().HealthPoints(), bestDamage[environment]);
        EXPECT_GT(monster.StartStats().Damage(), 0);
        // The reverse of the rule above: a monster's single hit must not fell even a hero without
        // equipment.
        EXPECT_LT(monster.StartStats().Damage(), player.StartStats().HealthPoints());
        EXPECT_GT(monster.MovementSpeed(), 0.0f);
        EXPECT_GT(monster.AttackDeltaTime(), 0.0f);
    }
    EXPECT_EQ(monsters.size(), 3u) << "monsters for every environment";
}

TEST(GameAssetsTest, EveryEnvironmentHasItsPlatformPieces) {
    for (const char* environment : Environments) {
        SCOPED_TRACE(environment);
        EXPECT_GT(GameConfig().Get<Environment::MoneySpawnPointConfig>(environment).SpawnCooldown, 0.0f);
        EXPECT_GT(GameConfig().Get<Environment::MovementBoosterConfig>(environment).BoostSpeed, 0.0f);
        const auto& seller = GameConfig().Get<Environment::PedestalSellerConfig>(environment);
        EXPECT_GT(seller.SellingTime, 0.0f);
        // The curve has to run from exactly 0 at the start to exactly 1 at the end.
        EXPECT_EQ(seller.AnimationCurve.Evaluate(0.0f), 0.0f);
        EXPECT_EQ(seller.AnimationCurve.Evaluate(1.0f), 1.0f);
        // This kind has no value to check, so it is enough that the lookup finds a record named
        // after the environment.
        EXPECT_NO_THROW((void)GameConfig().Get<Environment::PedestalViewConfig>(environment));
    }
}

TEST(GameAssetsTest, NewRecordsCarryTheirDefaults) {
    // Built without any file, so these are the values a field has when the data does not mention
    // it.
    const Environment::MoneySpawnPointConfig spawnPoint;
    EXPECT_EQ(spawnPoint.SpawnCooldown, 0.0f);
    EXPECT_EQ(spawnPoint.TimeShowIn, 0.4f);
    EXPECT_EQ(spawnPoint.TimeShowOut, 0.4f);
    EXPECT_EQ(spawnPoint.MultiplyScale, 0.1f);
    const Environment::PedestalViewConfig view;
    EXPECT_EQ(view.AdditiveItemScaleDuringBuy, 0.25f);
    EXPECT_EQ(view.DownScaleDelay, 3.0f);
    EXPECT_EQ(view.DownScaleDuration, 3.0f);
    const Equipment::EquipmentTextContext text;
    EXPECT_EQ(text.SizeTextEmojiHealth, 4.5f);
    EXPECT_EQ(text.OutputSpaceTextEmojiDamage, -50);
    EXPECT_EQ(text.SpaceTextEmojiGold, 4);
    // A file that leaves fields out keeps these defaults.
    const auto read = Engine::Json::FromText<Environment::MoneySpawnPointConfig>(R"({"SpawnCooldown": 2})");
    EXPECT_EQ(read.TimeShowIn, 0.4f);
}

TEST(GameAssetsTest, BrokenDataIsReportedNamingTheAssetAndTheField) {
    const auto problems = ProblemsOf([](Engine::Assets& assets) {
        // Lives only inside the loading step. Validation follows after it is gone and so works
        // from the loaded records, not from the files.
        Orvelle::Testing::TempDir root;
        Orvelle::Testing::TempDir::Write(root / "stat-levels/Damage.json",
                                         R"({"type": "DamageLevelsConfig", "LevelsData": {"StartValue": 1,
                                             "StartPrice": -5, "IncreaseValueStep": 0, "IncreasePriceStep": 1}})");
        Orvelle::Testing::TempDir::Write(root / "equipment-items/Sword.json",
                                         R"({"type": "WeaponEquipmentItemConfig", "WeaponType": 1, "_part": 6,
                                             "_price": 10, "ItemModelTemplate": "SwordModel",
                                             "_stats": {"_damage": 5, "_healthPoints": 8}})");
        // Links one of the five tables, so the other four are each reported.
        Orvelle::Testing::TempDir::Write(root / "all-stats-levels/Start.json",
                                         R"({"DamageLevelsConfig": "Damage"})");
        Orvelle::Testing::TempDir::Write(root / "pedestal-sellers/Stuck.json", R"({"SellingTime": 2})");
        Orvelle::Testing::TempDir::Write(root / "entities/Rat.json",
                                         R"({"type": "ArenaMonsterConfig", "_movementSpeed": -1,
                                             "_startStats": {"_damage": 1, "_healthPoints": 5}})");
        assets.Load(root.Path());
    });
    // Looks for a fragment in any of the lines, so a check does not depend on the order of the
    // problems or on the rest of the wording.
    auto has = [&](const std::string& fragment) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("stat-levels/Damage: LevelsData.StartPrice: must be at least 0, found -5"));
    EXPECT_TRUE(has("stat-levels/Damage: LevelsData.IncreaseValueStep: must be at least 1, found 0"));
    EXPECT_TRUE(has("equipment-items/Sword: _stats._healthPoints: a weapon gives damage only"));
    EXPECT_TRUE(has("equipment-items/Sword: _equipmentTextContextConfig: must name an asset"));
    EXPECT_TRUE(has("all-stats-levels/Start: HpLevelsConfig: must name an asset"));
    EXPECT_TRUE(has("entities/Rat: _movementSpeed: must be at least 0, found -1"));
    EXPECT_TRUE(has("pedestal-sellers/Stuck: AnimationCurve: must have keys"));
    // Two from Damage, two from Sword, four tables left out of Start, and one each from Rat and
    // Stuck: 2 + 2 + 4 + 1 + 1 = 10. The count catches problems reported twice or without cause.
    EXPECT_EQ(problems.size(), 10u) << ::testing::PrintToString(problems);
}

TEST(GameAssetsTest, AGlyphGridWithMoreCharactersThanCellsIsReported) {
    const auto problems = ProblemsOf([](Engine::Assets& assets) {
        Orvelle::Testing::TempDir root;
        // One character above the limit of 100 here, and exactly 100 in the file after it. Only
        // the first may be reported, which pins the limit from both sides.
        Orvelle::Testing::TempDir::Write(root / "symbols/Long.json",
                                         R"({"_symbolsTextureData": {"_chars": ")" + std::string(101, 'x') +
                                             R"("}})");
        Orvelle::Testing::TempDir::Write(root / "symbols/Full.json",
                                         R"({"_symbolsTextureData": {"_chars": ")" + std::string(100, 'x') +
                                             R"("}})");
        assets.Load(root.Path());
    });
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("symbols/Long: _symbolsTextureData._chars: holds more characters"),
              std::string::npos)
        << problems[0];
}

TEST(GameAssetsTest, AFileOfTheWrongShapeFailsTheLoad) {
    const auto problems = ProblemsOf([](Engine::Assets& assets) {
        Orvelle::Testing::TempDir root;
        Orvelle::Testing::TempDir::Write(root / "pedestal-sellers/Bad.json",
                                         R"({"AnimationCurve": [[1, 0], [0, 1]]})");
        // This folder holds tables of several classes, so a file that does not name its type
        // cannot be read.
        Orvelle::Testing::TempDir::Write(root / "stat-levels/Untyped.json", R"({"LevelsData": {}})");
        assets.Load(root.Path());
    });
    // Both files are reported by a single call, so a bad file does not stop the rest from being
    // looked at.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("Bad.json: AnimationCurve"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("Untyped.json: type: missing"), std::string::npos) << problems[1];
}

TEST(GameAssetsTest, KindsOutsideTheirValuesAndEmptySkinEntriesAreReported) {
    const auto problems = ProblemsOf([](Engine::Assets& assets) {
        Orvelle::Testing::TempDir root;
        // Both numbers lie above their ranges, 7 where 2 is the highest and 9 where 7 is.
        Orvelle::Testing::TempDir::Write(root / "equipment-items/Odd.json",
                                         R"({"type": "WeaponEquipmentItemConfig", "WeaponType": 7, "_part": 9,
                                             "_price": 10, "ItemModelTemplate": "OddModel",
                                             "_stats": {"_damage": 3, "_healthPoints": 0}})");
        // One value just above the range of 0 to 10 and one just below it; the index in the
        // reported path tells the two entries apart.
        Orvelle::Testing::TempDir::Write(root / "stats-contexts/Odd.json",
                                         R"({"_statsContextData": [{"StatsType": 11}, {"StatsType": -1}]})");
        // The name in the first entry is the item written above, so the null in the second is the
        // entry to be reported.
        Orvelle::Testing::TempDir::Write(root / "equipment-skins/Holey.json",
                                         R"({"_equipments": ["Odd", null]})");
        assets.Load(root.Path());
    });
    const char* const expected[] = {
        "equipment-items/Odd: _part: must be from 0 to 7, found 9",
        "equipment-items/Odd: WeaponType: must be from 0 to 2, found 7",
        "stats-contexts/Odd: _statsContextData[0].StatsType: must be from 0 to 10, found 11",
        "stats-contexts/Odd: _statsContextData[1].StatsType: must be from 0 to 10, found -1",
        "equipment-skins/Holey: _equipments[1]: must name an asset",
    };
    for (const char* line : expected) {
        // Unlike the search by fragment in the earlier test, this needs a line equal to the
        // expected text as a whole. Further problems in the list are allowed.
        EXPECT_THAT(problems, ::testing::Contains(line));
    }
}
