/*
 * Writes small JSON assets into a temporary folder and loads them through the game's own
 * registration and, on request, its validation. A test writes first, then calls Load, and only
 * then Assets, because the loaded store does not exist earlier. Assets refer to each other by
 * name, so WriteRoad writes a matching set in which the list names levels, and each level names
 * its fight, look and environment.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/storage/Json.h"
#include "game/shell/configs/GameAssets.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Testing {

/// Configuration assets written by a test into a folder of its own, then loaded as the game loads
/// them. Only what the test writes exists.
class TestAssets {
public:
    // The kind becomes a subfolder and the name a file in it. Writing the same kind and name again
    // replaces the earlier file, so a test can write a whole road and then overwrite a single
    // asset before Load.
    void Write(const std::string& kind, const std::string& name, const Engine::Json::Value& json) {
        std::filesystem::create_directories(_folder.Path() / kind);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load can read it.
        std::ofstream(_folder.Path() / kind / (name + ".json")) << json.dump(2);
    }
    /// Loads every asset written (and checks them when asked); throws as the game's loading does.
    const Engine::Assets& Load(bool validate = false) {
        // Each call builds a new store and destroys the previous one, so references from an
        // earlier Load or Assets end here. If loading throws, the new store stays in place with
        // whatever it had taken in.
        _assets = std::make_unique<Engine::Assets>();
        ::Core::Configs::RegisterGameAssets(*_assets);
        _assets->Load(_folder.Path());
        // Validation runs over the finished store, after the whole folder is read. Leaving it off
        // lets a test load a set that is incomplete on purpose.
        if (validate) {
            ::Core::Configs::ValidateGameAssets(*_assets);
        }
        return *_assets;
    }
    // Needs an earlier Load, as the pointer is null until then.
    [[nodiscard]] const Engine::Assets& Assets() const { return *_assets; }
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// One look, one environment, and a single-biome list of levels whose fights are named by
    /// kind: 'B' boss, 'A' AI rival, 'R' arena, 'X' bonus boss. Level i is "L<i>".
    void WriteRoad(const std::string& kinds, const std::vector<int>& biomeSizes = {}) {
        using Engine::Json::Value;
        // The names Look, League and Viking are the ones the levels and the look refer to below,
        // so a rename must be made on both sides.
        Write("visual-settings", "Look", Value::object({{"Type", 0}, {"LeaderBoardConfig", "League"}}));
        Write("leaderboards", "League",
              Value::object(
                  {{"_leagueName", "League"},
                   {"_bots", Value::array({Value::object({{"_name", "A"}, {"_skin", "WardenModel"}}),
                                           Value::object({{"_name", "B"}, {"_skin", "ScoutModel"}})})}}));
        Write("level-contexts", "Viking", Value::object({{"TypeEnvironment", 0}, {"IconProgress", "icon"}}));
        std::vector<std::string> names;
        // The index goes into names and numbers, so levels can be told apart. Level 2, for
        // instance, is L2 with fight F2, pays 7 for a loss and 22 for a win, and has the
        // persistent timer off with 32 seconds.
        for (size_t i = 0; i < kinds.size(); ++i) {
            const std::string name = "L" + std::to_string(i);
            const std::string fight = "F" + std::to_string(i);
            Value context = Value::object({{"NameBoss", fight},
                                           {"BossIcon", fight + "_icon"},
                                           {"BossIconInLevelsProgress", fight + "_progress"}});
            Value stats = Value::object({{"_damage", 10 + static_cast<int>(i)}, {"_healthPoints", 100}});
            // A letter outside these four writes no fight file, yet the level below still names
            // one.
            switch (kinds[i]) {
            case 'B':
                Write("fight-modes", fight,
                      Value::object({{"type", "BossFightModeConfig"},
                                     {"_fightModeContext", context},
                                     {"_bossStats", stats},
                                     {"BossTemplate", "Boss" + fight}}));
                break;
            case 'X':
                Write("fight-modes", fight,
                      Value::object({{"type", "BonusFightModeConfig"},
                                     {"_fightModeContext", context},
                                     {"_bossStats", stats},
                                     {"BossTemplate", "Bonus" + fight},
                                     {"_moneyForHp", 3.5}}));
                break;
            case 'A':
                // The speeds must be added before the object below takes its copy of the stats.
                // This kind stores them under "_stats", where the two boss kinds use "_bossStats".
                stats["_movementSpeed"] = 4.5;
                stats["_rotationSpeed"] = 0.5;
                Write("fight-modes", fight,
                      Value::object({{"type", "AIBossPlayerFightModeConfig"},
                                     {"_fightModeContext", context},
                                     {"_stats", stats},
                                     {"AIBossPlayerTemplate", "Rival"},
                                     {"_countSecondAI", 1}}));
                break;
            // An arena has no single opponent, so the stats built above go unused and a monster
            // list takes their place.
            case 'R':
                Write("fight-modes", fight,
                      Value::object(
                          {{"type", "ArenaFightModeConfig"},
                           {"_fightModeContext", context},
                           {"_monstersSpawnerData",
                            Value::object({{"Monsters", Value::array({Value::object(
                                                            {{"Count", 3}, {"MonsterTemplate", "Imp"}})})},
                                           {"SpawnDeltaTime", 1.5}})}}));
                break;
            }
            Write("levels", name,
                  Value::object(
                      {{"type", "SingleLevelConfig"},
                       {"EquippingPlatformTemplate", "Platform"},
                       {"_visualSetting", "Look"},
                       {"_gameLevelContextConfig", "Viking"},
                       {"_fightConfig", fight},
                       {"_currencyReward", Value::object({{"MoneyRewardForLose", 5 + static_cast<int>(i)},
                                                          {"MoneyRewardForWin", 20 + static_cast<int>(i)},
                                                          {"RewardTickets", 1}})},
                       {"_persistentTimer", i % 2 == 1},
                       {"_persistentTimerSeconds", 30 + static_cast<int>(i)}}));
            names.push_back(name);
        }
        // Without sizes, one biome named "Only" holds every level. With sizes, each biome takes
        // the next slice of names.
        Value bioms = Value::array();
        if (biomeSizes.empty()) {
            bioms.push_back(Value::object({{"Id", "Only"}, {"levels", names}}));
        } else {
            size_t next = 0;
            for (size_t b = 0; b < biomeSizes.size(); ++b) {
                // For kinds "BARX" and sizes {3, 1}, B0 gets L0 to L2 and B1 gets L3. The sizes
                // must not be negative or add up to more than the number of kinds, or the range
                // would run past the names. A smaller sum leaves the last levels written but in no
                // biome.
                std::vector<std::string> part(names.begin() + static_cast<std::ptrdiff_t>(next),
                                              names.begin() +
                                                  static_cast<std::ptrdiff_t>(next + biomeSizes[b]));
                next += static_cast<size_t>(biomeSizes[b]);
                bioms.push_back(Value::object({{"Id", "B" + std::to_string(b)}, {"levels", part}}));
            }
        }
        Write("level-lists", "Road", Value::object({{"_bioms", bioms}}));
    }

    /// A level-progression asset with the given members over the defaults.
    void WriteProgression(const Engine::Json::Value& members) {
        // The file name is fixed, so a second call replaces the first progression.
        Write("levels-progressions", "Progression", members);
    }

private:
    // Declared before the store, so it is destroyed after it.
    TempFolder _folder;
    std::unique_ptr<Engine::Assets> _assets;
};

} // namespace Orvelle::Testing
