/*
 * Registers the kinds of asset that hold the game's configurations, and checks the loaded assets
 * for values the game cannot work with. Registration ties a kind name to a C++ type and, where a
 * kind has variants, type names to derived classes. Validation sends each asset to the Check
 * overload for its type; the overloads write into one shared AssetProblems. The names of object
 * templates are checked only when a template registry is given, and the shell's and animator's own
 * errors are merged in. The collected problems are raised together at the end, so one run can
 * report many mistakes.
 */
#include "game/shell/configs/GameAssets.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/gameplay/equipment/EquipmentSkinConfig.h"
#include "game/gameplay/money/DropMoneyAttractorConfig.h"
#include "game/gameplay/money/MoneyByDamageEjectorConfig.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/ArenaMonsterConfig.h"
#include "game/shell/configs/AssetProblems.h"
#include "game/shell/configs/BoosterMagnetConfig.h"
#include "game/shell/configs/BoosterSpeedUpConfig.h"
#include "game/shell/configs/BoostersData.h"
#include "game/shell/configs/BoostersSpawnSettingConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/EquipmentItemConfig.h"
#include "game/shell/configs/EquipmentTextContextConfig.h"
#include "game/shell/configs/MoneySpawnPointConfig.h"
#include "game/shell/configs/MovementBoosterConfig.h"
#include "game/shell/configs/PedestalLayoutConfig.h"
#include "game/shell/configs/PedestalSellerConfig.h"
#include "game/shell/configs/PedestalViewConfig.h"
#include "game/shell/configs/PlayerMetaConfig.h"
#include "game/shell/configs/ShellAssets.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/configs/StatsContext.h"
#include "game/shell/configs/VisualSetting.h"
#include "game/shell/configs/WeaponEquipmentItemConfig.h"
#include "game/shell/heroes/CharacterConfig.h"
#include "game/ui/UiAssets.h"
#include "game/ui/floating/SymbolsTextureData.h"
#include "game/ui/gauge/ImpactScaleConfig.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace Core::Configs {

// The kind names are repeated by hand in CheckTemplates and ValidateGameAssets, so a kind renamed
// here has to be renamed there to keep the reports in step.
void RegisterGameAssets(Engine::Assets& assets) {
    using namespace Meta;
    Engine::SpriteLibrary::RegisterAssetKind(assets);
    Engine::SoundLibrary::RegisterAssetKind(assets);
    Engine::AnimationLibrary::RegisterAssetKinds(assets);
    Engine::TextureLibrary::RegisterAssetKind(assets);

    // The five tables are variants of one kind, so the single Check for StatLevelsConfig covers
    // them and a sixth table would need only its type name here.
    assets.RegisterKind<StatLevelsConfig>("stat-levels");
    assets.RegisterType<StatLevelsConfig, Meta::DamageLevelsConfig>("DamageLevelsConfig");
    assets.RegisterType<StatLevelsConfig, Meta::HpLevelsConfig>("HpLevelsConfig");
    assets.RegisterType<StatLevelsConfig, Meta::MovementSpeedLevelsConfig>("MovementSpeedLevelsConfig");
    assets.RegisterType<StatLevelsConfig, Meta::TimerLevelsConfig>("TimerLevelsConfig");
    assets.RegisterType<StatLevelsConfig, Meta::MoneyEarningLevelsConfig>("MoneyEarningLevelsConfig");
    assets.RegisterKind<AllStatsLevelsConfig>("all-stats-levels");
    assets.RegisterKind<StatsContext>("stats-contexts");
    ::UI::RegisterUiAssets(assets);

    assets.RegisterKind<Equipment::EquipmentTextContextConfig>("equipment-text-contexts");
    assets.RegisterKind<Equipment::EquipmentItemConfig>("equipment-items");
    // A plain item is an asset in its own right, so the base class gets a type name beside its
    // weapon variant.
    assets.RegisterType<Equipment::EquipmentItemConfig, Equipment::EquipmentItemConfig>(
        "EquipmentItemConfig");
    assets.RegisterType<Equipment::EquipmentItemConfig, Equipment::WeaponEquipmentItemConfig>(
        "WeaponEquipmentItemConfig");
    assets.RegisterKind<::Core::Equipment::EquipmentSkinConfig>("equipment-skins");

    assets.RegisterKind<Environment::MoneySpawnPointConfig>("money-spawn-points");
    assets.RegisterKind<Environment::MovementBoosterConfig>("movement-boosters");
    // Only the two derived boosters get a type name, not the base. A new booster needs its own
    // line here and, if it adds fields with limits, its own cast in the booster Check.
    assets.RegisterKind<Boosters::BoosterConfig>("boosters");
    assets.RegisterType<Boosters::BoosterConfig, Boosters::BoosterSpeedUpConfig>("BoosterSpeedUpConfig");
    assets.RegisterType<Boosters::BoosterConfig, Boosters::BoosterMagnetConfig>("BoosterMagnetConfig");
    assets.RegisterKind<Boosters::BoostersData>("boosters-data");
    assets.RegisterKind<Boosters::BoostersSpawnSettingConfig>("boosters-spawn-settings");
    assets.RegisterKind<Environment::PedestalSellerConfig>("pedestal-sellers");
    assets.RegisterKind<Environment::PedestalViewConfig>("pedestal-views");
    assets.RegisterKind<Environment::PedestalLayoutConfig>("pedestal-layouts");

    // The fighters share one kind in the same way, and Check tells them apart by casting.
    assets.RegisterKind<Entities::EntityConfig>("entities");
    assets.RegisterType<Entities::EntityConfig, Entities::PlayerConfig>("PlayerConfig");
    assets.RegisterType<Entities::EntityConfig, Entities::PlayerMetaConfig>("PlayerMetaConfig");
    assets.RegisterType<Entities::EntityConfig, Entities::ArenaMonsterConfig>("ArenaMonsterConfig");

    assets.RegisterKind<ImpactScaleData::ImpactScaleConfig>("impact-scales");
    assets.RegisterKind<::Core::Environment::MoneyByDamageEjectorConfig>("money-ejectors");
    assets.RegisterKind<::Core::Environment::DropMoneyAttractorConfig>("drop-money-attractors");

    RegisterShellAssets(assets);
}

namespace {

// The field argument is the path of the stats inside the asset, so a damage of -3 in an item is
// reported under "_stats._damage" and in a fighter under "_startStats._damage". Zero is accepted
// for both stats.
void CheckStats(AssetProblems& problems, const std::string& field,
                const ::Core::Equipment::ManualStatsData& stats) {
    problems.AtLeast(field + "._damage", stats.Damage(), 0);
    problems.AtLeast(field + "._healthPoints", stats.HealthPoints(), 0);
}

// The amounts may be 0 but the two steps may not: a table with IncreaseValue 0 passes, one with
// IncreaseValueStep 0 is reported.
void Check(AssetProblems& problems, const Meta::StatLevelsConfig& config) {
    const Meta::StatLevelsData& table = config.LevelsData;
    problems.AtLeast("LevelsData.StartValue", table.StartValue, 0.0f);
    problems.AtLeast("LevelsData.StartPrice", table.StartPrice, 0);
    problems.AtLeast("LevelsData.IncreaseValue", table.IncreaseValue, 0.0f);
    problems.AtLeast("LevelsData.IncreasePrice", table.IncreasePrice, 0);
    problems.AtLeast("LevelsData.IncreaseValueStep", table.IncreaseValueStep, 1);
    problems.AtLeast("LevelsData.IncreasePriceStep", table.IncreasePriceStep, 1);
}

// Only the presence of the five links is checked here. The numbers in the tables are checked once
// each, as assets of the stat-levels kind.
void Check(AssetProblems& problems, const Meta::AllStatsLevelsConfig& config) {
    problems.Set("MovementSpeedConfig", config.MovementSpeedConfig);
    problems.Set("DamageLevelsConfig", config.DamageLevelsConfig);
    problems.Set("HpLevelsConfig", config.HpLevelsConfig);
    problems.Set("TimerLevelsConfig", config.TimerLevelsConfig);
    problems.Set("MoneyEarningLevelsConfig", config.MoneyEarningLevelsConfig);
}

void Check(AssetProblems& problems, const Meta::StatsContext& context) {
    const auto& entries = context.StatsContextDataList();
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index goes into the field name so that the report points at one entry: a bad type in
        // the third entry appears as "_statsContextData[2].StatsType".
        const std::string entry = "_statsContextData[" + std::to_string(i) + "]";
        // The upper bound is written as a number, so it has to grow when a stat type is added at
        // the end of the enumeration.
        problems.Within(entry + ".StatsType", static_cast<int>(entries[i].StatsType), 0, 10);
        // The upgradable stats present a level table; the heroes' extra stats have none.
        if (static_cast<int>(entries[i].StatsType) <= static_cast<int>(Meta::TypeStats::Time)) {
            // The test above goes by numeric order. A stat type placed before Time must come with
            // a level table, while one placed after it may leave the table unset.
            problems.Set(entry + ".StatLevelsConfig", entries[i].StatLevelsConfig);
        }
    }
}

void Check(AssetProblems& problems, const Equipment::EquipmentItemConfig& item) {
    CheckStats(problems, "_stats", item.Stats());
    problems.Within("_part", static_cast<int>(item.Part()), 0, 7);
    problems.AtLeast("_price", item.Price(), 0);
    problems.Set("_equipmentTextContextConfig", item.EquipmentTextContextConfig());
    // Only a missing name is caught here. Whether a name that is present is registered is decided
    // in CheckTemplates, which needs the template registry.
    if (item.ItemModelTemplate().empty()) {
        problems.Add("ItemModelTemplate", "must name the item's model template");
    }
    // The cast gives null for a plain item, which then skips the weapon type and counts as giving
    // health.
    const auto* weapon = dynamic_cast<const Equipment::WeaponEquipmentItemConfig*>(&item);
    if (weapon != nullptr) {
        problems.Within("WeaponType", static_cast<int>(weapon->WeaponType()), 0, 2);
    }
    // Being a weapon asset is not enough: one whose type is None is treated like armour. With
    // damage 5 and health 0 it is reported under "_stats._damage", while the same stats on a
    // weapon of another type pass.
    const bool givesDamage = weapon != nullptr && weapon->WeaponType() != Equipment::WeaponType::None;
    // An item keeps only the stat its kind gives; authoring the other one would mislead.
    if (givesDamage && item.Stats().HealthPoints() != 0) {
        problems.Add("_stats._healthPoints", "a weapon gives damage only; write 0");
    }
    // This looks for any value other than 0, so a damage of -5 on a helmet is listed twice, once
    // as negative by CheckStats and once as the wrong stat here.
    if (!givesDamage && item.Stats().Damage() != 0) {
        problems.Add("_stats._damage", "an item that is not a weapon gives health only; write 0");
    }
}

void Check(AssetProblems& problems, const ::Core::Equipment::EquipmentSkinConfig& skin) {
    // An empty entry would only be found when the skin is put on, in the middle of a level.
    const auto& items = skin.Equipments();
    // A skin with no entries at all passes; what is refused is an entry that names no item.
    for (size_t i = 0; i < items.size(); ++i) {
        problems.Set("_equipments[" + std::to_string(i) + "]", items[i]);
    }
}

// Zero is accepted for all four values, so a point may have no cooldown and show or hide without
// delay; only negative values are reported.
void Check(AssetProblems& problems, const Environment::MoneySpawnPointConfig& config) {
    problems.AtLeast("SpawnCooldown", config.SpawnCooldown, 0.0f);
    problems.AtLeast("TimeShowIn", config.TimeShowIn, 0.0f);
    problems.AtLeast("TimeShowOut", config.TimeShowOut, 0.0f);
    problems.AtLeast("MultiplyScale", config.MultiplyScale, 0.0f);
}

void Check(AssetProblems& problems, const Environment::MovementBoosterConfig& config) {
    problems.AtLeast("BoostSpeed", config.BoostSpeed, 0.0f);
}

void Check(AssetProblems& problems, const Boosters::BoosterConfig& config) {
    if (config.TypeBoosters() == Boosters::TypeBoosters::None) {
        problems.Add("_typeBoosters", "must be a booster kind (0 speed-up, 1 magnet)");
    }
    // The common limits are applied whatever the booster is, even when its kind has just been
    // reported, so one run lists the faults of both.
    problems.AtLeast("_maxCount", config.MaxCount(), 1);
    problems.AtLeast("_lifeTime", config.LifeTime(), 0.0f);
    if (const auto* speedUp = dynamic_cast<const Boosters::BoosterSpeedUpConfig*>(&config)) {
        problems.AtLeast("_incrementSpeed", speedUp->IncrementSpeed(), 0.0f);
        // The effect is compared as a number because a value that was loaded need not match any
        // named enumerator. Both ends of the range pass: 0 and 3 are accepted, 4 is reported.
        const int effect = static_cast<int>(speedUp->Effect());
        if (effect < 0 || effect > 3) {
            problems.Add("displayEffect",
                         "must be 0 to 3 (1 trail, 2 particles), found " + std::to_string(effect));
        }
    }
    if (const auto* magnet = dynamic_cast<const Boosters::BoosterMagnetConfig*>(&config)) {
        problems.AtLeast("_incrementRadius", magnet->IncrementRadius(), 0.0f);
    }
}

// A timer of 0 would spawn every frame; a maximum below 1 would never spawn.
void Check(AssetProblems& problems, const Boosters::BoostersSpawnSettingConfig& config) {
    // The comparison is negated so that NaN fails too, since NaN <= 0 would be false and let it
    // through. AtLeast does not fit here because 0 itself must be refused.
    if (!(config.TimerSpawn() > 0.0f)) {
        problems.Add("_timerSpawn", "must be above 0");
    }
    problems.AtLeast("_countSpawnBoosters", config.CountSpawnBoosters(), 1);
    problems.AtLeast("_maxCountSpawnedBoosters", config.MaxCountSpawnedBoosters(), 1);
}

void Check(AssetProblems& problems, const Boosters::BoostersData& data) {
    const auto& infos = data.OpenBoosterInfos();
    // Required levels count from 1, so an entry with 0 is reported. An empty list passes.
    for (size_t i = 0; i < infos.size(); ++i) {
        problems.AtLeast("_openBoosterInfos[" + std::to_string(i) + "].RequirementLevel",
                         infos[i].RequirementLevel, 1);
    }
}

void Check(AssetProblems& problems, const Environment::PedestalSellerConfig& config) {
    // A selling time of 0 is accepted; the curve has its own condition below, which does not
    // depend on the time.
    problems.AtLeast("SellingTime", config.SellingTime, 0.0f);
    // Without keys the curve stays at 0 and no purchase would ever complete.
    if (config.AnimationCurve.Length() == 0) {
        problems.Add("AnimationCurve", "must have keys");
    }
}

void Check(AssetProblems& problems, const Environment::PedestalViewConfig& config) {
    problems.AtLeast("AdditiveItemScaleDuringBuy", config.AdditiveItemScaleDuringBuy, 0.0f);
    problems.AtLeast("DownScaleDelay", config.DownScaleDelay, 0.0f);
    problems.AtLeast("DownScaleDuration", config.DownScaleDuration, 0.0f);
}

void Check(AssetProblems& problems, const Environment::PedestalLayoutConfig& config) {
    for (size_t i = 0; i < config.Pedestals.size(); ++i) {
        // Depths are compared for exact equality, so both pedestals of a pair must carry the same
        // number. Depths of 4.0 and 4.01 count as two depths with one pedestal each, and the
        // layout is refused.
        const float z = config.Pedestals[i].Z;
        const auto sameDepth = std::count_if(config.Pedestals.begin(), config.Pedestals.end(),
                                             [z](const auto& place) { return place.Z == z; });
        // The count includes the pedestal itself and only its parity matters. With depths 2, 2 and
        // 5, the first two each count 2 and pass, and the third counts 1 and is reported as
        // Pedestals[2]; four at one depth would also pass.
        if (sameDepth % 2 != 0) {
            problems.Add("Pedestals[" + std::to_string(i) + "].Z",
                         "pedestals stand in pairs: the depth " + std::to_string(z) + " holds an odd number");
            // Stops at the first odd depth, because the other pedestals at that depth would repeat
            // the same message. A second odd depth therefore shows up only once the first has been
            // corrected.
            return;
        }
    }
}

// A gauge needs a pass that takes time and a maximum that is a bonus.
void Check(AssetProblems& problems, const ImpactScaleData::ImpactScaleConfig& config) {
    // Same form as the spawn timer: 0 and NaN are both refused, and any positive duration passes.
    if (!(config.Duration() > 0.0f)) {
        problems.Add("_duration", "must be above 0");
    }
    problems.AtLeast("_bonusMultiplier", config.BonusMultiplier(), 1.0f);
}

// Times and rates cannot run backwards.
void Check(AssetProblems& problems, const ::Core::Environment::MoneyByDamageEjectorConfig& config) {
    problems.AtLeast("Radius", config.Radius, 0.0f);
    problems.AtLeast("Duration", config.Duration, 0.0f);
    problems.AtLeast("VisualMoneyByDamage", config.VisualMoneyByDamage, 0.0f);
    problems.AtLeast("MinDelay", config.MinDelay, 0.0f);
    // The lower bound is the other delay, not 0, which keeps the pair in order. MinDelay 0.2 with
    // MaxDelay 0.1 is reported, while equal delays pass.
    problems.AtLeast("MaxDelay", config.MaxDelay, config.MinDelay);
}

void Check(AssetProblems& problems, const ::Core::Environment::DropMoneyAttractorConfig& config) {
    problems.AtLeast("FlyDuration", config.FlyDuration, 0.0f);
    problems.AtLeast("TotalDuration", config.TotalDuration, 0.0f);
}

// The particle texts' glyph grid has 10 x 10 cells.
void Check(AssetProblems& problems, const ::UI::Floating::SymbolsData& config) {
    // A completely filled grid is still valid: 100 characters pass and 101 are reported.
    if (config.SymbolsTexture().Chars().size() > 100) {
        problems.Add("_symbolsTextureData._chars", "holds more characters than the grid's 100 cells");
    }
}

void Check(AssetProblems& problems, const Entities::EntityConfig& config) {
    CheckStats(problems, "_startStats", config.StartStats());
    // The three casts are separate tests, not an else chain, so a fighter gets the limits of every
    // class it is an instance of. One that matches none of them is checked for its starting stats
    // alone.
    if (const auto* player = dynamic_cast<const Entities::PlayerConfig*>(&config)) {
        problems.AtLeast("_movementSpeed", player->MovementSpeed(), 0.0f);
    }
    if (const auto* meta = dynamic_cast<const Entities::PlayerMetaConfig*>(&config)) {
        problems.AtLeast("_moneyEarning", meta->MoneyEarning(), 0.0f);
        problems.AtLeast("_timerSeconds", meta->TimerSeconds(), 0);
        problems.AtLeast("_additionalAdsTimerSeconds", meta->AdditionalAdsTimerSeconds(), 0);
        problems.AtLeast("_money", meta->Money(), 0);
        problems.AtLeast("_rewardTickets", meta->RewardTickets(), 0);
    }
    if (const auto* monster = dynamic_cast<const Entities::ArenaMonsterConfig*>(&config)) {
        problems.AtLeast("_movementSpeed", monster->MovementSpeed(), 0.0f);
        problems.AtLeast("_attackDeltaTime", monster->AttackDeltaTime(), 0.0f);
    }
}

/// Checks every asset of T's kind.
template <class T>
void CheckAll(const Engine::Assets& assets, AssetProblems& problems, const std::string& kind) {
    // T is the class the kind is registered with, so derived assets arrive as their base and the
    // overload has to cast to reach their own fields. An overload must be declared above this
    // template to be found by the call.
    ForEachAsset<T>(assets, problems, kind, [&](const T& asset) { Check(problems, asset); });
}

void CheckTemplate(AssetProblems& problems, const Engine::ObjectTemplates& templates,
                   const std::string& field, const std::string& name) {
    // The name is looked up exactly as it stands, with no exception for an empty one. A caller
    // whose field may be left empty has to test for that first, as is done for runParticles below.
    if (!templates.Contains(name)) {
        problems.Add(field, "must name a registered object template, found \"" + name + "\"");
    }
}

// Every template a configuration names, so a misspelt one stops the game before it starts and not
// when the level that uses it is reached.
void CheckTemplates(const Engine::Assets& assets, AssetProblems& problems,
                    const Engine::ObjectTemplates& templates) {
    ForEachAsset<Levels::GameLevelConfigBase>(
        assets, problems, "levels", [&](const Levels::GameLevelConfigBase& level) {
            CheckTemplate(problems, templates, "EquippingPlatformTemplate",
                          level.EquippingPlatformTemplate());
        });
    ForEachAsset<Visual::VisualSetting>(
        assets, problems, "visual-settings", [&](const Visual::VisualSetting& look) {
            CheckTemplate(problems, templates, "CollectableResourceTemplate",
                          look.CollectableResourceTemplate);
            CheckTemplate(problems, templates, "FightPlatformTemplate", look.FightPlatformTemplate);
        });
    ForEachAsset<Modes::FightModeConfigBase>(
        assets, problems, "fight-modes", [&](const Modes::FightModeConfigBase& fight) {
            // A bonus fight derives from the boss fight, so this cast also succeeds for it and its
            // template is checked here as well.
            if (const auto* boss = dynamic_cast<const Modes::BossFightModeConfig*>(&fight)) {
                CheckTemplate(problems, templates, "BossTemplate", boss->BossTemplate);
            }
            if (const auto* ai = dynamic_cast<const Modes::AIBossPlayerFightModeConfig*>(&fight)) {
                CheckTemplate(problems, templates, "AIBossPlayerTemplate", ai->AIBossPlayerTemplate);
                // An AI rival needs two templates, its own and its skin, and each is reported
                // separately.
                CheckTemplate(problems, templates, "_skin", ai->Skin());
            }
            if (const auto* arena = dynamic_cast<const Modes::ArenaFightModeConfig*>(&fight)) {
                const auto& monsters = arena->MonstersSpawnerData().Monsters;
                // Each monster is checked under its own index, so two misspelt monsters in one
                // arena give two separate lines.
                for (size_t i = 0; i < monsters.size(); ++i) {
                    CheckTemplate(problems, templates,
                                  "_monstersSpawnerData.Monsters[" + std::to_string(i) + "].MonsterTemplate",
                                  monsters[i].MonsterTemplate);
                }
            }
        });
    // A hero without a model could not be put on a fighter.
    ForEachAsset<Boosters::BoosterConfig>(
        assets, problems, "boosters", [&](const Boosters::BoosterConfig& booster) {
            CheckTemplate(problems, templates, "TemplateBooster", booster.TemplateBooster);
            const auto* speedUp = dynamic_cast<const Boosters::BoosterSpeedUpConfig*>(&booster);
            // Particles are optional: an empty name is accepted, but a name that is present must
            // be registered, whichever effect the booster is set to show.
            if (speedUp != nullptr && !speedUp->RunParticles().empty()) {
                CheckTemplate(problems, templates, "runParticles", speedUp->RunParticles());
            }
        });
    ForEachAsset<Heroes::CharacterConfig>(
        assets, problems, "heroes", [&](const Heroes::CharacterConfig& hero) {
            CheckTemplate(problems, templates, "_skinCharacter", hero.SkinCharacter());
        });
    ForEachAsset<Equipment::EquipmentItemConfig>(
        assets, problems, "equipment-items", [&](const Equipment::EquipmentItemConfig& item) {
            // Skips an empty name because the item's own Check has already reported it, and
            // looking it up here would list the same gap twice.
            if (!item.ItemModelTemplate().empty()) {
                CheckTemplate(problems, templates, "ItemModelTemplate", item.ItemModelTemplate());
            }
        });
}

} // namespace

// Expects the assets to be loaded already. Passing null for the templates skips only the check of
// template names; everything else still runs. The function returns normally only if no problem was
// collected.
void ValidateGameAssets(const Engine::Assets& assets, const Engine::ObjectTemplates* templates) {
    AssetProblems problems;
    // Declaring a Check overload does not put it to use: a kind is examined only once it has a
    // line in this list.
    CheckAll<Meta::StatLevelsConfig>(assets, problems, "stat-levels");
    CheckAll<Meta::AllStatsLevelsConfig>(assets, problems, "all-stats-levels");
    CheckAll<Meta::StatsContext>(assets, problems, "stats-contexts");
    CheckAll<Equipment::EquipmentItemConfig>(assets, problems, "equipment-items");
    CheckAll<::Core::Equipment::EquipmentSkinConfig>(assets, problems, "equipment-skins");
    CheckAll<Environment::MoneySpawnPointConfig>(assets, problems, "money-spawn-points");
    CheckAll<Environment::MovementBoosterConfig>(assets, problems, "movement-boosters");
    CheckAll<Boosters::BoosterConfig>(assets, problems, "boosters");
    CheckAll<Boosters::BoostersSpawnSettingConfig>(assets, problems, "boosters-spawn-settings");
    CheckAll<Boosters::BoostersData>(assets, problems, "boosters-data");
    CheckAll<Environment::PedestalSellerConfig>(assets, problems, "pedestal-sellers");
    CheckAll<Environment::PedestalViewConfig>(assets, problems, "pedestal-views");
    CheckAll<Environment::PedestalLayoutConfig>(assets, problems, "pedestal-layouts");
    CheckAll<Entities::EntityConfig>(assets, problems, "entities");
    CheckAll<ImpactScaleData::ImpactScaleConfig>(assets, problems, "impact-scales");
    CheckAll<::Core::Environment::MoneyByDamageEjectorConfig>(assets, problems, "money-ejectors");
    CheckAll<::Core::Environment::DropMoneyAttractorConfig>(assets, problems, "drop-money-attractors");
    CheckAll<::UI::Floating::SymbolsData>(assets, problems, "symbols");
    if (templates != nullptr) {
        CheckTemplates(assets, problems, *templates);
    }
    // The shell's validation reports by throwing, so its error is caught and its lines are added
    // to the ones gathered so far. Left uncaught, it would end the run here and hide them.
    // Exceptions of other types are not caught and still pass through.
    try {
        ValidateShellAssets(assets);
    } catch (const Engine::AssetError& error) {
        for (const std::string& line : error.Problems()) {
            problems.Lines().push_back(line);
        }
    }
    // The animator graphs: every transition reaches a state, every state's clip exists.
    try {
        // The library is a temporary, loaded only for the checks that loading performs and
        // destroyed at the end of the statement. It runs even if the shell's validation failed,
        // because that error was caught above.
        Engine::AnimationLibrary().Load(assets);
    } catch (const Engine::AssetError& error) {
        for (const std::string& line : error.Problems()) {
            problems.Lines().push_back(line);
        }
    }
    // Has to stay last: a problem added after this call would never be reported, and calling it
    // earlier would hide what the later checks find.
    problems.ThrowIfAny();
}

} // namespace Core::Configs
