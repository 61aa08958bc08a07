/*
 * Checks the game's authored assets as data, and checks that broken or partly unused data is
 * reported. The first two tests load the authored configuration and walk its fights and its road
 * of biomes, comparing kinds, environments, strength and rewards. The last two start from a small
 * generated road, write one more asset over or beside it, and look for an exact message in the
 * thrown AssetError or in the log. A failure in the first two may therefore mean that the content
 * changed and not the code.
 */
#include "engine/assets/AssetError.h"
#include "game/shell/bootstrap/GameApplication.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/configs/ProjectConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/support/ShellTest.h"
#include "game/support/TestAssets.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace Core::Configs;
using Core::Environment::TypeEnvironment;
using Engine::Json::Value;

namespace {

TEST(AuthoredAssetsTest, EveryRivalPlaysWithTheAuthoredIntelligence) {
    auto assets = Core::Bootstrap::GameApplication::LoadAssets(Orvelle::Testing::AuthoredConfig());
    int rivals = 0;
    // Goes through every fight configuration by name, whether or not a level uses it, and keeps
    // those that cast to the AI rival kind.
    for (const std::string& name : assets->Names<Modes::FightModeConfigBase>()) {
        const auto* ai = dynamic_cast<const Modes::AIBossPlayerFightModeConfig*>(
            &assets->Get<Modes::FightModeConfigBase>(name));
        if (ai == nullptr) {
            continue;
        }
        ++rivals;
        // Stops the test when no intelligence is set, so that the settings are not read from an
        // unset reference on the next line.
        ASSERT_TRUE(ai->IntelligenceConfig()) << name;
        const Modes::AIIntelligenceSettings settings = ai->AIIntelligenceSettings();
        EXPECT_EQ(settings.CollectBoosterChance, 30.0f) << name;
        EXPECT_EQ(settings.FastBuyingFromTimerSeconds, 5.0f) << name;
    }
    // Without this count the test would pass even if the loop found no rival at all. Adding or
    // removing an authored rival means changing the number.
    EXPECT_EQ(rivals, 3);
}

TEST(AuthoredAssetsTest, TheRoadHasThreeBiomesOfEveryFightKindWithRisingStrengthAndRewards) {
    auto assets = Core::Bootstrap::GameApplication::LoadAssets(Orvelle::Testing::AuthoredConfig());
    const auto& project = assets->Get<ProjectConfig>("ProjectInstaller");
    const Levels::LevelsData& road = project.SwitcherLevelData.Get();
    // The loop below indexes both the biomes and the environments array up to 2, so a different
    // count has to end the test here.
    ASSERT_EQ(road.BiomesCount(), 3);
    const TypeEnvironment environments[] = {TypeEnvironment::Viking, TypeEnvironment::Desert,
                                            TypeEnvironment::SciFi};

    // Declared outside the biome loop, so strength must keep rising from one biome to the next and
    // not just within one. A kind met for the first time reads as 0 from the map, which lets its
    // first fight pass with any positive strength.
    std::map<std::string, int> lastStrength;
    int lastWin = 0;
    for (int b = 0; b < 3; ++b) {
        const Levels::Biom& biom = road.Biomes()[static_cast<size_t>(b)];
        ASSERT_GE(biom.levels.size(), 5u) << biom.Id;
        std::set<std::string> kinds;
        for (const auto& reference : biom.levels) {
            // A reference cast: a level of any other type on the authored road throws and fails
            // the test.
            const auto& level = dynamic_cast<const Levels::SingleLevelConfig&>(reference.Get());
            EXPECT_EQ(level.GameLevelContextConfig().TypeEnvironment, environments[b]) << reference.Name();
            EXPECT_EQ(level.VisualSetting().Type, environments[b]) << reference.Name();
            const Modes::FightModeConfigBase* fight = level.FightConfig();
            std::string kind;
            int strength = 0;
            // Bonus is tried before boss, so a fight that would pass both casts is counted as a
            // bonus. Swapping the two branches could file it under the wrong kind and measure it
            // by the wrong formula.
            if (const auto* bonus = dynamic_cast<const Modes::BonusFightModeConfig*>(fight)) {
                kind = "bonus";
                // A bonus is measured by health alone, while bosses and rivals use damage times
                // health: damage 10 with health 200 gives 2000. The figures are compared within
                // one kind, so the different scales do not meet.
                strength = bonus->BossStats().HealthPoints();
            } else if (const auto* boss = dynamic_cast<const Modes::BossFightModeConfig*>(fight)) {
                kind = "boss";
                strength = boss->BossStats().Damage() * boss->BossStats().HealthPoints();
            } else if (const auto* ai = dynamic_cast<const Modes::AIBossPlayerFightModeConfig*>(fight)) {
                kind = "ai";
                strength = ai->AIPlayerStats().Damage() * ai->AIPlayerStats().HealthPoints();
            } else if (dynamic_cast<const Modes::ArenaFightModeConfig*>(fight) != nullptr) {
                kind = "arena";
            }
            // An empty kind means that the level has no fight or one of a type not listed above. A
            // new fight type needs its own branch here.
            ASSERT_FALSE(kind.empty()) << reference.Name();
            kinds.insert(kind);
            // An arena sets no strength and stays at 0, so it skips the comparison and leaves no
            // entry in the map.
            if (strength > 0) {
                EXPECT_GT(strength, lastStrength[kind])
                    << reference.Name() << " is no stronger than the last " << kind;
                lastStrength[kind] = strength;
            }
            // Bonus levels are left out of the reward checks and do not touch lastWin, so the next
            // level is compared with the last one that was not a bonus. Equal win rewards are
            // allowed: after 50, another 50 passes and 49 fails.
            if (kind != "bonus") {
                EXPECT_GT(level.CurrencyReward().MoneyRewardForWin,
                          level.CurrencyReward().MoneyRewardForLose);
                EXPECT_GE(level.CurrencyReward().MoneyRewardForWin, lastWin) << reference.Name();
                lastWin = level.CurrencyReward().MoneyRewardForWin;
            }
        }
        // Set equality demands all four kinds in this biome, so five levels are enough only if at
        // most one kind repeats.
        EXPECT_EQ(kinds, (std::set<std::string>{"boss", "bonus", "ai", "arena"})) << biom.Id;
    }

    const auto& progression = project.LevelsProgressionConfig.Get();
    EXPECT_EQ(progression.BossStatsCoefficient, 1.5f);
    EXPECT_EQ(progression.AIBossStatsCoefficient, 1.25f);
    EXPECT_EQ(progression.BonusBossStatsCoefficient, 2.0f);
    EXPECT_EQ(progression.MoneyRewardCoefficient, 1.2f);
    EXPECT_GT(progression.PreviousPrice, 0);
    EXPECT_GT(progression.PreviousBossArmor, 0.0f);
}

TEST(AuthoredAssetsTest, BrokenDataIsRefusedNamingTheAssetAndTheField) {
    // One row is one broken asset: the folder and name it is written under, its JSON, and the full
    // problem text expected from loading it.
    struct Case {
        const char* kind;
        const char* name;
        Value json;
        std::string problem;
    };
    const Value context = Value::object({{"NameBoss", "X"}});
    const Case cases[] = {
        {"level-lists", "Road", Value::object({{"_bioms", Value::array()}}),
         "level-lists/Road: _bioms: the level list has no level"},
        {"fight-modes", "F0",
         Value::object({{"type", "BossFightModeConfig"},
                        {"_fightModeContext", context},
                        {"BossTemplate", "VikingJarlBoss"},
                        {"_bossStats", Value::object({{"_damage", 5}, {"_healthPoints", 0}})}}),
         "fight-modes/F0: _bossStats._healthPoints: must be at least 1, found 0"},
        {"fog", "Haze", Value::object({{"FogMode", 7}}), "fog/Haze: FogMode: must be from 1 to 3, found 7"},
        {"levels", "L1",
         Value::object({{"type", "SingleLevelConfig"},
                        {"_visualSetting", "Look"},
                        {"_gameLevelContextConfig", "Viking"}}),
         "levels/L1: _fightConfig: must name a fight configuration"},
        {"visual-settings", "Look", Value::object({{"Type", -1}}),
         "visual-settings/Look: Type: must name the environment (0 Viking, 1 Desert, 2 SciFi)"},
        {"visual-settings", "Look", Value::object({{"Type", 0}}),
         "visual-settings/Look: LeaderBoardConfig: must name an asset"},
        {"visual-settings", "Look", Value::object({{"Type", 0}, {"LeaderBoardConfig", 3}}),
         "visual-settings/Look.json: LeaderBoardConfig: expected the name of an asset (a string), found 3"},
        {"leaderboards", "League",
         Value::object(
             {{"_leagueName", "League"},
              {"_bots", Value::array({Value::object({{"_name", "A"}, {"_skin", "WardenModel"}})})}}),
         "leaderboards/League: _bots: must hold at least two bots, found 1"},
        {"leaderboards", "League", Value::object({{"_levelLoosedScore", -5}}),
         "leaderboards/League: _levelLoosedScore: must be at least 0, found -5"},
        {"leaderboards", "League", Value::object({{"_levelCompletedScore", "many"}}),
         "leaderboards/League.json: _levelCompletedScore: expected an integer, found \"many\""},
    };
    for (const Case& c : cases) {
        // A fresh set of assets for each row, so one row's broken file cannot cause the error that
        // the next row looks for. The row's asset is written after the road, so it replaces a road
        // asset of the same kind and name.
        Orvelle::Testing::TestAssets assets;
        assets.WriteRoad("BB");
        assets.Write(c.kind, c.name, c.json);
        try {
            assets.Load(true);
            // Reached only when Load returns without throwing. Without it, data that was wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << c.problem << " was accepted";
        } catch (const Engine::AssetError& error) {
            // One broken asset may cause several problems, so a single matching line is enough. A
            // line matches if it equals the text or ends with it after a slash:
            // "some/dir/fog/Haze: ..." would match "fog/Haze: ...", while "oldfog/Haze: ..." would
            // not.
            bool found = false;
            for (const std::string& line : error.Problems()) {
                // The loader's own lines name the file by its path.
                found |= line == c.problem || line.ends_with("/" + c.problem);
            }
            EXPECT_TRUE(found) << c.problem << "\ngot:\n" << error.what();
        }
    }
}

TEST(AuthoredAssetsTest, LevelsOutsideTheBiomesAreReportedAsUnused) {
    Orvelle::Testing::TestAssets assets;
    assets.WriteRoad("BB");
    assets.Write(
        "level-lists", "Both",
        Value::object({{"_bioms", Value::array({Value::object({{"Id", "Only"}, {"levels", {"L0"}}})})},
                       {"_levels", {"L1"}}}));
    // Must exist before Load, since the warning is written during loading. Load is expected to
    // return normally here: unused levels are a warning and not a refusal.
    Engine::LogCapture log;
    assets.Load(true);
    EXPECT_TRUE(
        log.Contains("level-lists/Both: _levels: the level list has biomes, so its 1 levels outside them "
                     "are not used",
                     Engine::LogType::Warning));
}

} // namespace
