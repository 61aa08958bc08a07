/*
 * Tells the asset store which shell configuration kinds exist, then checks the loaded assets
 * against the limits their fields must keep. RegisterShellAssets ties each type to its kind name,
 * and kinds with several concrete types also get a type name for each. ValidateShellAssets needs
 * those kinds registered and loaded. It walks them kind by kind, gathers what it finds in one
 * AssetProblems and throws only at the end, so a single run reports problems across all the
 * assets. The small helpers take a field path, so levels and sub-levels share the same checks.
 */
#include "game/shell/configs/ShellAssets.h"

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/services/SdkStandInConfig.h"
#include "framework/callevent/CallEventSetting.h"
#include "framework/network/NetworkSettings.h"
#include "framework/screenshotmaker/ScreenShotMakerConfig.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/AssetProblems.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/FogData.h"
#include "game/shell/configs/GameLevelContextConfig.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/LevelsProgressionConfig.h"
#include "game/shell/configs/PlayerContextConfig.h"
#include "game/shell/configs/ProjectConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/configs/VisualSetting.h"
#include "game/shell/heroes/CharacterConfig.h"
#include "game/shell/heroes/CharactersSaveService.h"
#include "game/shell/heroes/SkillStat.h"
#include "game/shell/sound/MultiSoundConfig.h"
#include "game/shell/sound/SoundAssets.h"
#include "game/shell/sound/SoundConfig.h"
#include "game/shell/sound/SoundConfigCollection.h"
#include "game/shell/sound/SoundManagerSettings.h"
#include "game/ui/heroes/HeroButtonViewConfig.h"
#include "game/ui/heroes/HeroBuyButtonViewConfig.h"
#include "game/ui/leaderboard/LeaderboardAnimationData.h"
#include "game/ui/panels/BootstrapUIConfig.h"
#include "game/ui/panels/SettingsPanelConfig.h"

#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace Core::Configs {

// A kind that holds several concrete types is registered under its base class first, and each
// concrete type is then added with the name that selects it. A new level, fight or skill type
// needs its own RegisterType line here.
void RegisterShellAssets(Engine::Assets& assets) {
    assets.RegisterKind<Levels::LevelsData>("level-lists");
    assets.RegisterKind<Levels::GameLevelConfigBase>("levels");
    assets.RegisterType<Levels::GameLevelConfigBase, Levels::SingleLevelConfig>("SingleLevelConfig");
    assets.RegisterType<Levels::GameLevelConfigBase, Levels::MultiLevelConfig>("MultiLevelConfig");
    assets.RegisterKind<Modes::FightModeConfigBase>("fight-modes");
    assets.RegisterType<Modes::FightModeConfigBase, Modes::BossFightModeConfig>("BossFightModeConfig");
    assets.RegisterType<Modes::FightModeConfigBase, Modes::BonusFightModeConfig>("BonusFightModeConfig");
    assets.RegisterType<Modes::FightModeConfigBase, Modes::AIBossPlayerFightModeConfig>(
        "AIBossPlayerFightModeConfig");
    assets.RegisterType<Modes::FightModeConfigBase, Modes::ArenaFightModeConfig>("ArenaFightModeConfig");
    assets.RegisterKind<Modes::AIIntelligenceConfig>("ai-intelligence");
    assets.RegisterKind<Levels::GameLevelContextConfig>("level-contexts");
    assets.RegisterKind<Levels::LevelsProgressionConfig>("levels-progressions");
    assets.RegisterKind<Visual::VisualSetting>("visual-settings");
    assets.RegisterKind<Visual::FogData>("fog");
    assets.RegisterKind<LeaderBoard::LeaderBoardConfig>("leaderboards");
    assets.RegisterKind<PlayerContextConfig>("player-contexts");
    assets.RegisterKind<Heroes::SkillStat>("skill-stats");
    assets.RegisterType<Heroes::SkillStat, Heroes::CriticalHitChanceSkillStat>("CriticalHitChanceSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::DodgeChanceSkillStat>("DodgeChanceSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::ExtraHitAgainChanceSkillStat>(
        "ExtraHitAgainChanceSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::ItemCostSkillStat>("ItemCostSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::MoneyIncomeSkillStat>("MoneyIncomeSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::SpeedMovementSkillStat>("SpeedMovementSkillStat");
    assets.RegisterType<Heroes::SkillStat, Heroes::VampirismSkillStat>("VampirismSkillStat");
    assets.RegisterKind<Heroes::CharacterConfig>("heroes");
    assets.RegisterKind<Heroes::CharactersData>("hero-rosters");
    assets.RegisterKind<Engine::SdkConfig>("sdk");
    assets.RegisterKind<Orvelle::Core::NetworkSettings>("network");
    assets.RegisterKind<UI::Panels::BootstrapUIConfig>("loading-screens");
    assets.RegisterKind<ProjectConfig>("project");
    // Sound kinds are registered by the sound code itself, as the call-event kinds are below, so
    // their lists are kept there.
    Sound::RegisterSoundAssets(assets);
    assets.RegisterKind<UI::Panels::SettingsPanelConfig>("settings-panels");
    Orvelle::Core::CallEvent::CallEventSetting::RegisterAssets(assets);
    assets.RegisterKind<Orvelle::ScreenshotMaker::ScreenShotMakerConfig>("screenshot-makers");
}

namespace {

// `field` is the path of the reward inside its asset. For the second sub-level, the ticket count
// is reported as "_subLevels[1]._fightData._currencyReward.RewardTickets". Zero is a valid reward;
// negative amounts are not.
void CheckReward(AssetProblems& problems, const std::string& field, const General::CurrencyReward& reward) {
    problems.AtLeast(field + ".MoneyRewardForLose", reward.MoneyRewardForLose, 0);
    problems.AtLeast(field + ".MoneyRewardForWin", reward.MoneyRewardForWin, 0);
    problems.AtLeast(field + ".RewardTickets", reward.RewardTickets, 0);
}

// The level exposes these references only through getters that call Get(), so an unset one shows
// up as an AssetError. Catching it here turns it into a recorded problem and lets the remaining
// checks go on.
void CheckLevelBase(AssetProblems& problems, const Levels::GameLevelConfigBase& level) {
    // The references are resolved by the loader; the base needs its look and environment.
    try {
        (void)level.VisualSetting();
    } catch (const Engine::AssetError&) {
        problems.Add("_visualSetting", "must name a visual setting");
    }
    try {
        (void)level.GameLevelContextConfig();
    } catch (const Engine::AssetError&) {
        problems.Add("_gameLevelContextConfig", "must name a level context");
    }
    // The tables are optional until the reset flag is on. NewStatsLevels() returns null for an
    // unset reference, so the test does not throw.
    if (level.ResetStatsThisLevel() && level.NewStatsLevels() == nullptr) {
        problems.Add("_newStatsLevels", "must name the stat tables a level that resets the stats uses");
    }
}

// Checks only that a fight is present. Its contents are checked once in the "fight-modes" pass,
// however many levels use it.
void CheckFight(AssetProblems& problems, const std::string& field, const Modes::FightModeConfigBase* fight) {
    if (fight == nullptr) {
        problems.Add(field, "must name a fight configuration");
    }
}

} // namespace

// The checks below only record into `problems`, so one bad asset does not hide the faults of the
// next. The order of the passes sets the order in which problems are recorded.
void ValidateShellAssets(const Engine::Assets& assets) {
    AssetProblems problems;

    ForEachAsset<Levels::LevelsData>(assets, problems, "level-lists", [&](const Levels::LevelsData& list) {
        for (const std::string& note : list.Validate()) {
            // LevelsData::Validate marks real errors with this prefix, and rfind with position 0
            // matches it only at the start of the note. The prefix is 7 characters long, so
            // "error: the level list has no level" is recorded as "the level list has no level".
            // Changing the prefix there means changing both the text and the length here.
            if (note.rfind("error: ", 0) == 0) {
                problems.Add("_bioms", note.substr(7));
            } else {
                // A note without the prefix, such as levels left outside the biomes, does not stop
                // the list from being played, so it is only a warning.
                problems.Warn("_levels", note);
            }
        }
    });
    ForEachAsset<Levels::GameLevelConfigBase>(
        assets, problems, "levels", [&](const Levels::GameLevelConfigBase& level) {
            CheckLevelBase(problems, level);
            // The kind hands out the base class, so the casts find the concrete type and with it
            // the fields to check. The base checks above apply to every level.
            if (const auto* single = dynamic_cast<const Levels::SingleLevelConfig*>(&level)) {
                CheckFight(problems, "_fightConfig", single->FightConfig());
                CheckReward(problems, "_currencyReward", single->CurrencyReward());
                // The length matters only while the timer is on. With the timer off a length of 0
                // passes; with it on, 0 is reported because the minimum is 1.
                if (single->PersistentTimer()) {
                    problems.AtLeast("_persistentTimerSeconds", single->PersistentTimerSeconds(), 1);
                }
            }
            if (const auto* multi = dynamic_cast<const Levels::MultiLevelConfig*>(&level)) {
                if (multi->SubLevels().empty()) {
                    problems.Add("_subLevels", "must hold at least one sub-level");
                }
                // The index counts from 0 and goes into the field path, so a problem in the third
                // sub-level is listed under "_subLevels[2]". An empty list was reported above and
                // simply skips the loop.
                for (size_t i = 0; i < multi->SubLevels().size(); ++i) {
                    const std::string field = "_subLevels[" + std::to_string(i) + "]";
                    const Levels::SubLevelData& sub = multi->SubLevels()[i];
                    CheckFight(problems, field + "._fightData._fightConfig", sub.FightData().FightConfig());
                    CheckReward(problems, field + "._fightData._currencyReward",
                                sub.FightData().CurrencyReward());
                    // Zero is accepted here, unlike the persistent timer of a single level, which
                    // needs at least 1 second once it is on.
                    problems.AtLeast(field + "._timerSeconds", sub.TimerSeconds(), 0.0f);
                }
            }
        });
    ForEachAsset<Modes::FightModeConfigBase>(
        assets, problems, "fight-modes", [&](const Modes::FightModeConfigBase& fight) {
            // The casts are separate tests and not an else chain, so a fight that matches more
            // than one of these types must keep the limits of each.
            if (const auto* boss = dynamic_cast<const Modes::BossFightModeConfig*>(&fight)) {
                // A fight that ends on the first hit is no fight.
                problems.AtLeast("_bossStats._damage", boss->BossStats().Damage(), 1);
                problems.AtLeast("_bossStats._healthPoints", boss->BossStats().HealthPoints(), 1);
            }
            if (const auto* bonus = dynamic_cast<const Modes::BonusFightModeConfig*>(&fight)) {
                problems.AtLeast("_moneyForHp", bonus->MoneyForHp(), 0.0f);
            }
            if (const auto* ai = dynamic_cast<const Modes::AIBossPlayerFightModeConfig*>(&fight)) {
                problems.AtLeast("_stats._damage", ai->AIPlayerStats().Damage(), 1);
                problems.AtLeast("_stats._healthPoints", ai->AIPlayerStats().HealthPoints(), 1);
                problems.AtLeast("_stats._movementSpeed", ai->AIPlayerStats().MovementSpeed(), 0.0f);
                // Both a lower and an upper limit apply: a rotation speed of 1.5 is reported,
                // while the movement speed above has no upper limit.
                problems.Within("_stats._rotationSpeed", ai->AIPlayerStats().RotationSpeed(), 0.0f, 1.0f);
                problems.AtLeast("_countSecondAI", ai->CountSecondAI(), 0);
            }
            if (const auto* arena = dynamic_cast<const Modes::ArenaFightModeConfig*>(&fight)) {
                const auto& data = arena->MonstersSpawnerData();
                if (data.Monsters.empty()) {
                    problems.Add("_monstersSpawnerData.Monsters", "must hold at least one monster");
                }
                // Each entry must bring at least one monster. A list of two entries whose second
                // has Count 0 is reported at "Monsters[1].Count", even though the list is not
                // empty.
                for (size_t i = 0; i < data.Monsters.size(); ++i) {
                    problems.AtLeast("_monstersSpawnerData.Monsters[" + std::to_string(i) + "].Count",
                                     data.Monsters[i].Count, 1);
                }
                problems.AtLeast("_monstersSpawnerData.SpawnDeltaTime", data.SpawnDeltaTime, 0.0f);
            }
        });
    ForEachAsset<Modes::AIIntelligenceConfig>(
        assets, problems, "ai-intelligence", [&](const Modes::AIIntelligenceConfig& config) {
            // This chance runs from 0 to 100, not from 0 to 1 as the volumes and alphas in this
            // function do, so 0.5 means half a percent.
            problems.Within("Settings.CollectBoosterChance", config.Settings.CollectBoosterChance, 0.0f,
                            100.0f);
            problems.AtLeast("Settings.FastBuyingFromTimerSeconds",
                             config.Settings.FastBuyingFromTimerSeconds, 0.0f);
        });
    ForEachAsset<Levels::LevelsProgressionConfig>(
        assets, problems, "levels-progressions", [&](const Levels::LevelsProgressionConfig& c) {
            // The whole-number fields are checked one by one because the table below holds only
            // float values.
            problems.AtLeast("PreviousPrice", c.PreviousPrice, 0);
            problems.AtLeast("StepBetweenBiomes", c.StepBetweenBiomes, 0);
            problems.AtLeast("StepInBiome", c.StepInBiome, 0);
            // Only the first entry spells out std::pair. The list's element type is deduced from
            // it, and the other entries convert to that type, so whichever entry comes first must
            // keep the explicit std::pair.
            for (auto [field, value] : {std::pair{"PreviousBossAttack", c.PreviousBossAttack},
                                        {"PreviousBossArmor", c.PreviousBossArmor},
                                        {"BossStatsCoefficient", c.BossStatsCoefficient},
                                        {"PreviousAIBossAttack", c.PreviousAIBossAttack},
                                        {"PreviousAIBossArmor", c.PreviousAIBossArmor},
                                        {"AIBossStatsCoefficient", c.AIBossStatsCoefficient},
                                        {"PreviousBonusBossAttack", c.PreviousBonusBossAttack},
                                        {"PreviousBonusBossArmor", c.PreviousBonusBossArmor},
                                        {"BonusBossStatsCoefficient", c.BonusBossStatsCoefficient},
                                        {"PreviousMoneyRewardForLose", c.PreviousMoneyRewardForLose},
                                        {"PreviousMoneyRewardForWin", c.PreviousMoneyRewardForWin},
                                        {"MoneyRewardCoefficient", c.MoneyRewardCoefficient},
                                        {"TimeAIPlayerBoss", c.TimeAIPlayerBoss},
                                        {"TimeMonsterBoss", c.TimeMonsterBoss},
                                        {"TimeBonusBoss", c.TimeBonusBoss}}) {
                problems.AtLeast(field, value, 0.0f);
            }
        });
    ForEachAsset<Visual::FogData>(assets, problems, "fog", [&](const Visual::FogData& fog) {
        // The mode is an enum read from data and may hold a number with no named value, so it is
        // checked as an int. A mode of 0 is reported, as is 4.
        problems.Within("FogMode", static_cast<int>(fog.FogMode), 1, 3);
        problems.AtLeast("FogDensity", fog.FogDensity, 0.0f);
        // Colour channels are fractions: a channel written as 255 is reported, and full strength
        // is 1.
        for (auto [field, value] : {std::pair{"FogColor.r", fog.FogColor.r},
                                    {"FogColor.g", fog.FogColor.g},
                                    {"FogColor.b", fog.FogColor.b},
                                    {"FogColor.a", fog.FogColor.a}}) {
            problems.Within(field, value, 0.0f, 1.0f);
        }
    });
    ForEachAsset<Visual::VisualSetting>(
        assets, problems, "visual-settings", [&](const Visual::VisualSetting& setting) {
            // None is the default in a level context, but a visual setting has to belong to a real
            // environment, so it gets a message that lists the choices.
            if (setting.Type == Environment::TypeEnvironment::None) {
                problems.Add("Type", "must name the environment (0 Viking, 1 Desert, 2 SciFi)");
            }
            problems.Within("Type", static_cast<int>(setting.Type), -1, 2);
            // The league is reached through the environment's look, so a visual setting without a
            // leaderboard is a problem.
            problems.Set("LeaderBoardConfig", setting.LeaderBoardConfig);
        });
    ForEachAsset<LeaderBoard::LeaderBoardConfig>(
        assets, problems, "leaderboards", [&](const LeaderBoard::LeaderBoardConfig& league) {
            // Scores only grow, so a prize once paid is never reached again from below.
            problems.AtLeast("_levelCompletedScore", league.LevelCompletedScore(), 0);
            problems.AtLeast("_levelLoosedScore", league.LevelLoosedScore(), 0);
            problems.AtLeast("_goldReward.money", league.GoldReward().money, 0);
            problems.AtLeast("_silverReward.money", league.SilverReward().money, 0);
            problems.AtLeast("_bronzeReward.money", league.BronzeReward().money, 0);
            if (league.LeagueName().empty()) {
                problems.Add("_leagueName", "must name the league");
            }
            // Two bots and the player fill the three pedestals.
            if (league.Bots().size() < 2) {
                problems.Add("_bots",
                             "must hold at least two bots, found " + std::to_string(league.Bots().size()));
            }
            for (size_t i = 0; i < league.Bots().size(); ++i) {
                const LeaderBoard::LeaderBoardEntry& bot = league.Bots()[i];
                const std::string field = "_bots[" + std::to_string(i) + "]";
                // The name and the model are tested separately, so a bot missing both gives two
                // problems under the same index.
                if (bot.Name().empty()) {
                    problems.Add(field + "._name", "must name the bot");
                }
                if (bot.Skin().empty()) {
                    problems.Add(field + "._skin", "must name a hero model");
                }
            }
        });
    ForEachAsset<UI::LeaderBoard::LeaderboardAnimationData>(
        assets, problems, "leaderboard-animations",
        [&](const UI::LeaderBoard::LeaderboardAnimationData& data) {
            // A time of 0 is accepted; only a negative one is reported.
            problems.AtLeast("AnimationTime", data.AnimationTime, 0.0f);
        });
    ForEachAsset<Levels::GameLevelContextConfig>(
        assets, problems, "level-contexts", [&](const Levels::GameLevelContextConfig& context) {
            // Only the range of the number is tested here. The demand for a named environment is
            // made of visual settings, above.
            problems.Within("TypeEnvironment", static_cast<int>(context.TypeEnvironment), -1, 2);
        });
    ForEachAsset<Heroes::CharactersData>(
        assets, problems, "hero-rosters", [&](const Heroes::CharactersData& roster) {
            if (roster.OpenCharacterInfos().empty()) {
                problems.Add("_openCharacterInfos", "must hold at least one hero");
            }
            // Two heroes of one key would share a file, each overwriting the other's flags.
            std::unordered_set<std::string> keys;
            for (size_t i = 0; i < roster.OpenCharacterInfos().size(); ++i) {
                const auto& info = roster.OpenCharacterInfos()[i];
                const std::string field = "_openCharacterInfos[" + std::to_string(i) + "]";
                problems.Set(field + ".CharacterConfig", info.CharacterConfig);
                problems.AtLeast(field + ".RequirementLevel", info.RequirementLevel, 0);
                // Set has just recorded an unset reference but does not leave the loop, so this
                // guard keeps the lines below from reading through it.
                if (info.CharacterConfig) {
                    // The key joins the display name and the asset name with nothing between them,
                    // so different heroes can still collide: "Ann" with asset "a1" and "Anna" with
                    // asset "1" both give "Anna1". Listing one asset twice collides too.
                    const std::string key =
                        info.CharacterConfig->CharacterContextInfo().Name + info.CharacterConfig.Name();
                    // insert reports false when the key is already in the set. The first hero
                    // keeps the key and the later entry is the one reported.
                    if (!keys.insert(key).second) {
                        problems.Add(field + ".CharacterConfig",
                                     "the hero key \"" + key + "\" is already an earlier hero's");
                    }
                }
            }
        });
    // This pass loops over the names itself because the asset's name is part of the hero key.
    // Enter must come first in each round, so that the problems recorded after it are listed under
    // this hero.
    for (const std::string& name : assets.Names<Heroes::CharacterConfig>()) {
        problems.Enter("heroes", name);
        const Heroes::CharacterConfig& hero = assets.Get<Heroes::CharacterConfig>(name);
        problems.AtLeast("_characterContextInfo.Price", hero.CharacterContextInfo().Price, 0);
        problems.Within("_characterContextInfo.TypeRare",
                        static_cast<int>(hero.CharacterContextInfo().TypeRare), 0, 4);
        // An unset entry in the skill list is reported with its index; a hero with no skills at
        // all passes.
        for (size_t i = 0; i < hero.SkillStats().size(); ++i) {
            problems.Set("_skillStats[" + std::to_string(i) + "]", hero.SkillStats()[i]);
        }
        // The hero's record is saved under its name followed by the asset's name.
        const std::string key = hero.CharacterContextInfo().Name + name;
        // The key must be built just as in the roster check above, or the two would judge
        // different keys. The save service decides what is acceptable and supplies the reason that
        // ends the message; an empty result means the key is fine.
        if (auto problem = Heroes::CharactersSaveService::HeroKeyProblem(key)) {
            problems.Add("_characterContextInfo.Name",
                         "with the asset's name it must form a hero key that can name a file: " + *problem);
        }
    }
    // The heroes tab's looks: every sprite named, the icon alphas within 0 to 1.
    const auto sprite = [&](const char* field, const std::string& name) {
        if (name.empty()) {
            problems.Add(field, "must name a sprite");
        }
    };
    ForEachAsset<UI::Heroes::HeroButtonViewConfig>(
        assets, problems, "hero-button-views", [&](const UI::Heroes::HeroButtonViewConfig& look) {
            sprite("ActiveBackground", look.ActiveBackground);
            sprite("NonActiveBackground", look.NonActiveBackground);
            sprite("LockedBackground", look.LockedBackground);
            sprite("ActivePriceBackground", look.ActivePriceBackground);
            sprite("NonActivePriceBackground", look.NonActivePriceBackground);
            problems.Within("ActiveIconAlfa", look.ActiveIconAlfa, 0.0f, 1.0f);
            problems.Within("NonActiveIconAlfa", look.NonActiveIconAlfa, 0.0f, 1.0f);
        });
    ForEachAsset<UI::Heroes::HeroBuyButtonViewConfig>(
        assets, problems, "hero-buy-button-views", [&](const UI::Heroes::HeroBuyButtonViewConfig& look) {
            sprite("ActiveBackground", look.ActiveBackground);
            sprite("NonActiveBackground", look.NonActiveBackground);
        });
    ForEachAsset<UI::Panels::BootstrapUIConfig>(
        assets, problems, "loading-screens", [&](const UI::Panels::BootstrapUIConfig& look) {
            // The table holds pointers to the strings in `look`, which spares copying them. They
            // stay valid because `look` outlives the loop.
            for (auto [field, colour] : {std::pair{"BackgroundColor", &look.BackgroundColor},
                                         {"TitleColor", &look.TitleColor},
                                         {"BarBackColor", &look.BarBackColor},
                                         {"BarFillColor", &look.BarFillColor}}) {
                // The colours are kept as text, so they are parsed here just to see whether that
                // works. The result is dropped, and a failed parse is reported with the text that
                // was found.
                if (!Engine::Color::FromHex(*colour)) {
                    problems.Add(field,
                                 "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + *colour + "\"");
                }
            }
            problems.AtLeast("MinSize", look.MinSize, 0.0f);
            // The lower limit is another field, not a constant: with a MinSize of 200, a BarWidth
            // of 150 is reported.
            problems.AtLeast("BarWidth", look.BarWidth, look.MinSize);
        });
    ForEachAsset<Sound::SoundConfig>(assets, problems, "sound-configs", [&](const Sound::SoundConfig& sound) {
        problems.Set("_audioClip", sound.AudioClip());
        problems.Within("_volume", sound.Volume(), 0.0f, 1.0f);
        // Repeating sounds are stored under the same kind as plain ones, so they pass the clip and
        // volume checks above before this extra one.
        if (const auto* multi = dynamic_cast<const Sound::MultiSoundConfig*>(&sound)) {
            // A repeating sound without a pause would play every frame.
            if (!(multi->DelayCall() >= 0.05f)) {
                problems.Add("_delayCall", "must be at least 0.05 s");
            }
        }
    });
    ForEachAsset<Sound::SoundManagerSettings>(
        assets, problems, "sound-managers", [&](const Sound::SoundManagerSettings& settings) {
            problems.Set("_soundCollection", settings.SoundCollection);
            // At least one source is needed to play an effect, and 64 is the most allowed, so both
            // 0 and 65 are reported.
            problems.Within("_effectSources", settings.EffectSources, 1, 64);
        });
    // Each reference of the project must be set. The strings repeat the keys from
    // ProjectConfig::Fields, so a problem names the key as it is written in the asset.
    ForEachAsset<ProjectConfig>(assets, problems, "project", [&](const ProjectConfig& project) {
        problems.Set("_switcherLevelData", project.SwitcherLevelData);
        problems.Set("_playerMetaConfig", project.PlayerMetaConfig);
        problems.Set("_allStatsLevels", project.AllStatsLevels);
        problems.Set("_charactersData", project.CharactersData);
        problems.Set("_playerContextConfig", project.PlayerContextConfig);
        problems.Set("_levelsProgressionConfig", project.LevelsProgressionConfig);
    });
    // Must stay last: the passes above only record, and this call turns what they gathered into
    // one exception. A check added after it would have no effect.
    problems.ThrowIfAny();
}

} // namespace Core::Configs
