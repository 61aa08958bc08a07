/*
 * Turns a level index past the authored list into the numbers that scale that level: price, biome,
 * and how many boss, AI and bonus levels came before it. CalculateLevelData treats generated
 * levels as the authored list repeated, so it tallies one cycle with Count and multiplies with
 * Scaled. GetBiomeIndex walks the biome list in the same cyclic way, and its result sets the
 * price. Nothing is cached, so each call reads the level and biome lists again.
 */
#include "game/shell/levels/LevelsProgressDataCalculator.h"

#include "engine/core/Mathf.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"

#include <stdexcept>

namespace Core::Levels {

namespace {

struct KindCounts {
    int boss = 0;
    int ai = 0;
    int bonus = 0;
};

// Adds one level to the tally of its fight kind. Fights of other kinds, and a null fight, leave
// the tally as it is. A null level fails the cast too and throws.
void Count(const Configs::Levels::GameLevelConfigBase* level, KindCounts& counts) {
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(level);
    if (single == nullptr) {
        throw std::logic_error("Source config is not SingleLevelConfig, need only it");
    }
    const Configs::Modes::FightModeConfigBase* fight = single->FightConfig();
    if (dynamic_cast<const Configs::Modes::AIBossPlayerFightModeConfig*>(fight) != nullptr) {
        // The kinds are tested in a fixed order, AI, then bonus, then boss, so a configuration
        // that matches both bonus and boss counts once, as bonus.
        ++counts.ai;
    } else if (dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(fight) != nullptr) {
        ++counts.bonus;
    } else if (dynamic_cast<const Configs::Modes::BossFightModeConfig*>(fight) != nullptr) {
        ++counts.boss;
    }
}

// Gives perCycle * cycles + rest, with saturating arithmetic because a very large level index
// makes a very large cycle count.
int Scaled(int perCycle, int cycles, int rest) {
    return Engine::Mathf::SaturatingAdd(Engine::Mathf::SaturatingMultiply(perCycle, cycles), rest);
}

// Bounds the walk in GetBiomeIndex. Biomes that hold no levels never reduce the remaining index,
// so the loop needs a limit of its own to end.
constexpr int MaxBiomePasses = 10000;

} // namespace

std::string LevelsProgressData::ToString() const {
    return "boss " + std::to_string(BossesCount) + "\nai " + std::to_string(AIBossesCount) + "\nbonus " +
           std::to_string(BonusBossesCount) + "\nlevels " + std::to_string(GeneratedLevelsCount);
}

LevelsProgressDataCalculator::LevelsProgressDataCalculator(
    const Configs::Levels::LevelsData& levelsData,
    const Configs::Levels::LevelsProgressionConfig& progressionConfig)
    : _levelsData(&levelsData), _progressionConfig(&progressionConfig) {}

LevelsProgressData LevelsProgressDataCalculator::CalculateLevelData(int levelIndex) const {
    const std::vector<const Configs::Levels::GameLevelConfigBase*> levels = _levelsData->Levels();
    const int count = static_cast<int>(levels.size());
    // An empty list must stop here, since the count is the divisor below.
    if (count == 0) {
        throw std::logic_error("the level list has no level to generate from");
    }
    const int generated = levelIndex - count;

    // The earlier generated levels repeat the authored cycle: count one whole cycle and the part of
    // the next, instead of walking every earlier level (a saved index can be very large).
    KindCounts cycle;
    KindCounts rest;
    // With 5 authored levels and levelIndex 17, generated is 12, so cycles is 2 and partial is 2.
    // If authored levels 1 and 4 are bosses, the cycle holds 2 and the partial run holds 1, giving
    // 2 * 2 + 1 = 5 earlier bosses.
    const int cycles = generated > 0 ? generated / count : 0;
    const int partial = generated > 0 ? generated % count : 0;
    for (int i = 0; i < count; ++i) {
        Count(levels[static_cast<size_t>(i)], cycle);
        if (i < partial) {
            Count(levels[static_cast<size_t>(i)], rest);
        }
    }

    LevelsProgressData data;
    data.CurrentBiome = GetBiomeIndex(generated);
    // The price grows by one step for each biome passed, so biome 2 costs the base plus two steps.
    data.PreviousPrice = Engine::Mathf::SaturatingAdd(
        _progressionConfig->PreviousPrice,
        Engine::Mathf::SaturatingMultiply(data.CurrentBiome, _progressionConfig->StepBetweenBiomes));
    data.BossesCount = Scaled(cycle.boss, cycles, rest.boss);
    data.AIBossesCount = Scaled(cycle.ai, cycles, rest.ai);
    data.BonusBossesCount = Scaled(cycle.bonus, cycles, rest.bonus);
    data.GeneratedLevelsCount = generated;
    data.CountLevels = count;
    data.CurrentLevel = Engine::Mathf::SaturatingAdd(levelIndex, 1);
    return data;
}

int LevelsProgressDataCalculator::GetBiomeIndex(int generatedIndex) const {
    const std::vector<Configs::Levels::Biom>& biomes = _levelsData->Biomes();
    if (generatedIndex <= 0 || biomes.empty()) {
        return 0;
    }
    // With biomes of 3 and 4 levels, index 8 leaves 5 after the first biome and 1 after the
    // second. That is below 3 on the next pass, so the result is 2. The number counts biomes
    // passed, and is not an index into the list.
    int left = generatedIndex;
    int passed = 0;
    for (int pass = 0; pass < MaxBiomePasses; ++pass) {
        for (const Configs::Levels::Biom& biom : biomes) {
            const int levels = static_cast<int>(biom.levels.size());
            if (left < levels) {
                return passed;
            }
            left -= levels;
            ++passed;
        }
    }
    // Reached when the pass limit runs out, and gives the same answer as having no biomes.
    return 0;
}

} // namespace Core::Levels
