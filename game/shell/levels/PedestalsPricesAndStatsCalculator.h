#pragma once

#include "engine/core/Mathf.h"
#include "game/shell/levels/LevelsProgressData.h"

namespace Core::Levels {

/// The prices and stats of a generated level's pedestals. A pedestal's grid number is
/// column + row × columns; its price grows by the biome step per number from the level's base price.
/// Plain pedestals give (damage P, health 2P); reward pedestals give twice those rounded half-up
/// to the nearest hundred. Sums saturate.
class PedestalsPricesAndStatsCalculator {
public:
    struct Stats {
        int Damage = 0;
        int HealthPoints = 0;
        bool operator==(const Stats&) const = default;
    };

    /// `currentLevel` is the level number (index + 1).
    PedestalsPricesAndStatsCalculator(const LevelsProgressData& data, int stepInBiome, int currentLevel)
        : _previousPrice(data.PreviousPrice), _stepInBiome(stepInBiome), _currentLevel(currentLevel),
          _countLevels(data.CountLevels) {}

    /// The price of the cell at (row, column) of a grid `columns` wide.
    [[nodiscard]] int Price(int row, int column, int columns) const {
        return CalculatePrice(row, column, columns, _previousPrice, _stepInBiome);
    }
    /// A pedestal's requirement level on this level: its own plus the level number rounded down to
    /// a whole cycle of the authored levels.
    [[nodiscard]] int RequirementLevel(int pedestalRequirementLevel) const {
        return CalculateRequirementLevel(pedestalRequirementLevel, _currentLevel, _countLevels);
    }

    [[nodiscard]] static int CalculatePrice(int row, int column, int columns, int previousPrice, int step) {
        return CalculatePrice(
            Engine::Mathf::SaturatingAdd(column, Engine::Mathf::SaturatingMultiply(row, columns)),
            previousPrice, step);
    }
    [[nodiscard]] static int CalculatePrice(int index, int previousPrice, int step) {
        return Engine::Mathf::SaturatingAdd(previousPrice, Engine::Mathf::SaturatingMultiply(index, step));
    }
    /// ⌊v / 100 + 0.5⌋ × 100, in single precision.
    [[nodiscard]] static int ToNearestHundred(float value) {
        return Engine::Mathf::SaturatingMultiply(Engine::Mathf::FloorToInt(value / 100.0f + 0.5f), 100);
    }
    /// start + level − (level mod count); a count below 1 leaves the level as it is.
    [[nodiscard]] static int CalculateRequirementLevel(int start, int level, int count) {
        return Engine::Mathf::SaturatingAdd(start, count > 0 ? level - level % count : level);
    }
    [[nodiscard]] static Stats PlainStats(int price) {
        return {price, Engine::Mathf::SaturatingMultiply(price, 2)};
    }
    [[nodiscard]] static Stats RewardStats(int price) {
        const auto p = static_cast<float>(price);
        return {Engine::Mathf::SaturatingMultiply(Engine::Mathf::FloorToInt(p / 100.0f + 0.5f), 200),
                Engine::Mathf::SaturatingMultiply(Engine::Mathf::FloorToInt(2.0f * p / 100.0f + 0.5f), 200)};
    }

private:
    int _previousPrice;
    int _stepInBiome;
    int _currentLevel;
    int _countLevels;
};

} // namespace Core::Levels
