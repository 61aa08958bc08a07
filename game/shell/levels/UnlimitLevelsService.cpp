/*
 * Turns authored single-level configurations into scaled in-memory copies for level indexes that
 * run on past the authored list. GenerateLevels picks the batch and calls GenerateLevel for each
 * authored entry; that method gets the progress data for the index, has CreateUpdateData work out
 * the scaled values, and applies them to a fresh configuration. Boss stats grow as a base value
 * times a coefficient raised to a count from that data, and money grows the same way by biome. The
 * progression configuration and the authored levels are held by plain pointer, so both must
 * outlive the service.
 */
#include "game/shell/levels/UnlimitLevelsService.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/PedestalsPricesAndStatsCalculator.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Core::Levels {

namespace {

using Configs::Levels::LevelsProgressionConfig;
using namespace Configs::Modes;

/// (int)(value * coefficient^count), in single precision, truncated toward zero.
int ScaleStat(float value, float coefficient, int count) {
    // The power is computed in double but narrowed to float before the multiplication, and
    // changing that precision could move a truncated result by one. A count of 0 gives a power of
    // 1, so the base value comes back merely truncated. With value 10, coefficient 1.5 and count
    // 2, the power is 2.25 and 22.5 becomes 22.
    const float power =
        static_cast<float>(std::pow(static_cast<double>(coefficient), static_cast<double>(count)));
    return Engine::Mathf::TruncToInt(value * power);
}

} // namespace

// The list of authored pointers is copied once here, so the batch size used by GenerateLevels
// stays fixed for the life of the service.
UnlimitLevelsService::UnlimitLevelsService(const LevelsProgressionConfig& levelsProgressionConfig,
                                           const Configs::Levels::LevelsData& levelsData)
    : _levelsProgressionConfig(&levelsProgressionConfig), _levelsConfigs(levelsData.Levels()),
      _levelsProgressDataCalculator(levelsData, levelsProgressionConfig) {}

std::vector<LevelInformer> UnlimitLevelsService::GenerateLevels(GameLevelsManager& gameLevelsManager,
                                                                int currentLevelIndex) const {
    const int count = static_cast<int>(_levelsConfigs.size());
    std::vector<LevelInformer> informers;
    // An empty list must leave before the division by count below.
    if (count == 0) {
        return informers;
    }
    // Integer division drops the index back to the start of its cycle. With 5 authored levels and
    // index 13, 5 * (13 / 5) is 10, so the batch covers indexes 10 to 14.
    const int batchStart = count * (currentLevelIndex / count);
    informers.reserve(_levelsConfigs.size());
    for (int k = 0; k < count; ++k) {
        informers.push_back(GenerateLevel(*_levelsConfigs[static_cast<size_t>(k)], gameLevelsManager,
                                          Engine::Mathf::SaturatingAdd(batchStart, k)));
    }
    return informers;
}

LevelInformer UnlimitLevelsService::GenerateLevel(const Configs::Levels::GameLevelConfigBase& source,
                                                  GameLevelsManager& gameLevelsManager,
                                                  int levelIndex) const {
    // The cast both checks the kind and gives access to FightConfig. A source of another kind
    // throws out of GenerateLevels too, so one wrong entry means no batch at all.
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(&source);
    if (single == nullptr) {
        throw std::logic_error("Source config is not SingleLevelConfig, need only it");
    }
    const LevelsProgressData data = _levelsProgressDataCalculator.CalculateLevelData(levelIndex);
    auto generated = std::make_shared<Configs::Levels::SingleLevelConfig>();
    const Configs::UpdateDataSingleLevelConfig update = CreateUpdateData(single->FightConfig(), data);
    // The copy is filled in before the return, because the move into the informer leaves
    // `generated` empty.
    generated->UpdateConfig(source, &update);
    return LevelInformer(std::move(generated), gameLevelsManager);
}

Configs::UpdateDataSingleLevelConfig
UnlimitLevelsService::CreateUpdateData(const FightModeConfigBase* sourceFight,
                                       const LevelsProgressData& data) const {
    const LevelsProgressionConfig& config = *_levelsProgressionConfig;
    Configs::UpdateDataSingleLevelConfig update;

    // The first matching type wins, so a kind that derives from another one listed here has to be
    // tested before its base. A null sourceFight fails every cast and ends in the throw of the
    // last branch.
    if (const auto* ai = dynamic_cast<const AIBossPlayerFightModeConfig*>(sourceFight)) {
        Configs::UpdateDataAIBossPlayerFightModeConfig stats;
        // Attack and armor grow with the number of AI bosses, while both speeds are taken
        // unchanged from the authored fight.
        stats.AIPlayerStats = AIPlayerStats(
            ScaleStat(config.PreviousAIBossAttack, config.AIBossStatsCoefficient, data.AIBossesCount),
            ScaleStat(config.PreviousAIBossArmor, config.AIBossStatsCoefficient, data.AIBossesCount),
            ai->AIPlayerStats().MovementSpeed(), ai->AIPlayerStats().RotationSpeed());
        auto fight = std::make_shared<AIBossPlayerFightModeConfig>();
        fight->UpdateConfig(*ai, &stats);
        update.FightModeConfigBase = std::move(fight);
        update.TimePersistence = Engine::Mathf::TruncToInt(config.TimeAIPlayerBoss);
    } else if (const auto* bonus = dynamic_cast<const BonusFightModeConfig*>(sourceFight)) {
        Configs::UpdateDataBossFightModeConfig stats;
        // Bonus bosses have their own base values, coefficient and count, so they grow
        // independently of ordinary bosses even though both use the same update type.
        stats.ManualBossStats =
            ManualBossStats(ScaleStat(config.PreviousBonusBossAttack, config.BonusBossStatsCoefficient,
                                      data.BonusBossesCount),
                            ScaleStat(config.PreviousBonusBossArmor, config.BonusBossStatsCoefficient,
                                      data.BonusBossesCount));
        auto fight = std::make_shared<BonusFightModeConfig>();
        fight->UpdateConfig(*bonus, &stats);
        update.FightModeConfigBase = std::move(fight);
        update.TimePersistence = Engine::Mathf::TruncToInt(config.TimeBonusBoss);
    } else if (const auto* boss = dynamic_cast<const BossFightModeConfig*>(sourceFight)) {
        Configs::UpdateDataBossFightModeConfig stats;
        stats.ManualBossStats = ManualBossStats(
            ScaleStat(config.PreviousBossAttack, config.BossStatsCoefficient, data.BossesCount),
            ScaleStat(config.PreviousBossArmor, config.BossStatsCoefficient, data.BossesCount));
        auto fight = std::make_shared<BossFightModeConfig>();
        fight->UpdateConfig(*boss, &stats);
        update.FightModeConfigBase = std::move(fight);
        // As in the other boss branches, the stage time comes from the progression configuration
        // and loses its fraction, so 45.9 becomes 45.
        update.TimePersistence = Engine::Mathf::TruncToInt(config.TimeMonsterBoss);
    } else if (const auto* arena = dynamic_cast<const ArenaFightModeConfig*>(sourceFight)) {
        // Nothing of an arena is scaled. It keeps its authored fight (the monsters to spawn),
        // without which a generated arena level could not be built.
        update.FightModeConfigBase =
            std::shared_ptr<const FightModeConfigBase>(std::shared_ptr<void>(), arena);
        // The fight pointer set above has an empty owner: it refers to the authored arena without
        // keeping it alive or deleting it, so that configuration must outlive the levels generated
        // from it.
        update.TimePersistence = 0;
    } else {
        throw std::out_of_range("fightModeConfigBase: no stage time for this kind of fight");
    }

    // The exponent is the biome, not a boss count, and one factor serves both rewards, so losing
    // and winning grow at the same rate. With coefficient 1.5 in biome 2 the factor is 2.25, and a
    // base reward of 50 becomes 112.
    const float money = static_cast<float>(
        std::pow(static_cast<double>(config.MoneyRewardCoefficient), static_cast<double>(data.CurrentBiome)));
    update.CurrencyReward.MoneyRewardForLose =
        Engine::Mathf::TruncToInt(config.PreviousMoneyRewardForLose * money);
    update.CurrencyReward.MoneyRewardForWin =
        Engine::Mathf::TruncToInt(config.PreviousMoneyRewardForWin * money);
    update.CurrencyReward.RewardTickets = 0;
    return update;
}

void UnlimitLevelsService::InitGameModeBuilder(GameModeBuilderBase& builder, int levelIndex) const {
    const LevelsProgressData data = _levelsProgressDataCalculator.CalculateLevelData(levelIndex);
    Engine::Debug::Log(data.ToString());
    // A null platform fails this cast as well and throws. The progress data has been logged by
    // then, so the log shows which level was being set up.
    if (dynamic_cast<Environment::DefaultEquippingPlatform*>(builder.EquippingPlatform()) == nullptr) {
        throw std::logic_error("A generated level needs a platform of the DefaultEquippingPlatform kind");
    }
    // The pedestals reprice themselves from this calculator once they stand on the platform.
    (void)PedestalsPricesAndStatsCalculator(data, _levelsProgressionConfig->StepInBiome, levelIndex + 1);
}

} // namespace Core::Levels
