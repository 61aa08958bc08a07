/*
 * Backs the level configurations with the work their headers only declare: filling a generated
 * level, choosing the fight it plays, and flattening and checking the authored list. A generated
 * level starts from a source level, and UpdateConfig then switches FightConfig to the fight
 * carried by the update. LevelsData::Validate runs on the list that Levels() builds, so both agree
 * on which levels count and how they are numbered.
 */
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/configs/UpdateData.h"

namespace Core::Configs::Levels {

void GameLevelConfigBase::UpdateConfig(const GameLevelConfigBase& source, const UpdateDataConfigBase*) {
    _equippingPlatformTemplate = source._equippingPlatformTemplate;
    _visualSetting = source._visualSetting;
    _gameLevelContextConfig = source._gameLevelContextConfig;
    _stats = source._stats;
    _resetStatsThisLevels = source._resetStatsThisLevels;
    _newStatsLevels = source._newStatsLevels;
}

// Once UpdateConfig has marked the level as generated, the authored reference is ignored, even if
// the generated fight is null. Callers must handle null in both cases. The pointer is borrowed
// from this level.
const Modes::FightModeConfigBase* SingleLevelConfig::FightConfig() const {
    if (_isGenerated) {
        return _generatedFightConfig.get();
    }
    return _fightConfig ? &_fightConfig.Get() : nullptr;
}

void SingleLevelConfig::UpdateConfig(const GameLevelConfigBase& source, const UpdateDataConfigBase* data) {
    const auto* single = dynamic_cast<const SingleLevelConfig*>(&source);
    const auto* update = dynamic_cast<const UpdateDataSingleLevelConfig*>(data);
    // Both casts must succeed. A null `data`, or a source of another level type, leaves the fight,
    // reward and timer as they were.
    if (single != nullptr && update != nullptr) {
        _generatedFightConfig = update->FightModeConfigBase;
        _isGenerated = true;
        _currencyReward = update->CurrencyReward;
        // Whether the timer runs comes from the source level, but its length comes from the
        // update.
        _persistentTimer = single->_persistentTimer;
        _persistentTimerSeconds = update->TimePersistence;
    }
    // Runs outside the condition, so the shared fields are copied even when the casts fail.
    GameLevelConfigBase::UpdateConfig(source, data);
}

void FightStageLevelData::Validate() {
    // A bonus fight leaves the stage with a default currency reward, whatever was authored.
    if (_fightConfig && dynamic_cast<const Modes::BonusFightModeConfig*>(&_fightConfig.Get()) != nullptr) {
        _currencyReward = {};
    }
}

std::vector<const GameLevelConfigBase*> LevelsData::Levels() const {
    std::vector<const GameLevelConfigBase*> levels;
    auto add = [&levels](const std::vector<Engine::AssetRef<GameLevelConfigBase>>& list) {
        for (const auto& level : list) {
            // An unset reference stays in the list as null, so later levels keep their positions
            // and Validate can name the gap.
            levels.push_back(level ? &level.Get() : nullptr);
        }
    };
    if (_bioms.empty()) {
        add(_levels);
    } else {
        // With biomes of 2 and 3 levels the result has 5 entries, and index 2 is the first level
        // of the second biome.
        for (const Biom& biom : _bioms) {
            add(biom.levels);
        }
    }
    return levels;
}

std::vector<std::string> LevelsData::Validate() const {
    std::vector<std::string> notes;
    const std::vector<const GameLevelConfigBase*> levels = Levels();
    // Biomes that hold no levels also end here, even if `_levels` has some, because one biome is
    // enough to shut `_levels` out.
    if (levels.empty()) {
        notes.push_back("error: the level list has no level");
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == nullptr) {
            notes.push_back("error: level " + std::to_string(i) + " of the level list is empty");
        }
    }
    if (!_bioms.empty() && !_levels.empty()) {
        notes.push_back("the level list has biomes, so its " + std::to_string(_levels.size()) +
                        " levels outside them are not used");
    }
    return notes;
}

} // namespace Core::Configs::Levels
