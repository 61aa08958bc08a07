#include "game/gameplay/entities/UpgradableStat.h"

#include "engine/core/Mathf.h"

namespace Core::Entities {

namespace {

/// True when a step rule raises the table at level `i`; a step of 0 never does.
bool IsStepLevel(int i, int step) {
    return step != 0 && i % step == 0;
}

} // namespace

UpgradableStat::UpgradableStat(float value, std::optional<Configs::Meta::StatLevelsData> levelsData)
    : Stat(value) {
    _currentLevelIndex = -1;
    _startRawValue = value;
    _levelsData = levelsData.value_or(Configs::Meta::StatLevelsData{});
}

Configs::Meta::StatLevel UpgradableStat::GetLevel(int level) const {
    float value = _levelsData.StartValue;
    int price = _levelsData.StartPrice;
    for (int i = 1; i <= level; ++i) {
        if (IsStepLevel(i, _levelsData.IncreasePriceStep)) {
            price = Engine::Mathf::SaturatingAdd(price, _levelsData.IncreasePrice);
        }
        if (IsStepLevel(i, _levelsData.IncreaseValueStep)) {
            value += _levelsData.IncreaseValue;
        }
    }
    return {value, price};
}

void UpgradableStat::UpgradeLevel() {
    SetRawValue(RawValue() + GetLevel(_currentLevelIndex + 1).Value);
    ++_currentLevelIndex;
    _levelUpgraded.Raise(*this);
}

float UpgradableStat::CalculateRawValueFromStartValue(float startValue) const {
    // The increment of each level is built on the one before, which gives the same additions in the
    // same order as summing GetLevel for every level, without its quadratic cost.
    float sum = startValue;
    float increment = _levelsData.StartValue;
    for (int level = 0; level <= _currentLevelIndex; ++level) {
        if (level > 0 && IsStepLevel(level, _levelsData.IncreaseValueStep)) {
            increment += _levelsData.IncreaseValue;
        }
        sum += increment;
    }
    return sum;
}

void UpgradableStat::SetLevelsData(const Configs::Meta::StatLevelsData& levelsData) {
    _levelsData = levelsData;
    _currentLevelIndex = -1;
}

} // namespace Core::Entities
