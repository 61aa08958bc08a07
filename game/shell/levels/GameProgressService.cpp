/*
 * Turns a list of level informers into progress entries, then picks the segment of them that holds
 * the current level and measures the position inside it. InitProgressData fills the entries and
 * must run before UpdateAllData, which moves the start and end entries that GetGameProgress reads.
 * The level manager has to be set first, as its pointer is used unchecked.
 */
#include "game/shell/levels/GameProgressService.h"

#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/GameLevelsManager.h"

namespace Core::Levels {

bool GameProgressService::IsBonusLevel(const LevelInformer& informer) {
    // The cast gives null for a null configuration too, so such a level counts as not a bonus one.
    return dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(
               informer.GameModeBuilder->FightModeConfig()) != nullptr;
}

bool GameProgressService::IsBossLevel(const LevelInformer& informer) {
    return dynamic_cast<const Configs::Modes::BossFightModeConfig*>(
               informer.GameModeBuilder->FightModeConfig()) != nullptr;
}

bool GameProgressService::IsBorderContent(const LevelInformer& informer, std::string& icon) {
    if (IsBonusLevel(informer) || IsBossLevel(informer)) {
        // One of the casts succeeded, so the configuration can't be null here.
        icon = informer.GameModeBuilder->FightModeConfig()->FightModeContext().BossIconInLevelsProgress;
        return true;
    }
    icon.clear();
    return false;
}

void GameProgressService::InitProgressData(const std::vector<LevelInformer>& levelInformers) {
    _gameProgressDatas.clear();
    const int current = _gameLevelsManager->CurrentLevelIndex();
    const int clamped = _gameLevelsManager->CurrentClampedLevelIndex();
    for (size_t i = 0; i < levelInformers.size(); ++i) {
        GameProgressData data;
        data.ID = static_cast<int>(i);
        // Entry `clamped` gets the number current + 1 and the others count from it: with current
        // 12 and clamped 2, entry 0 is level 11 and entry 2 is level 13.
        data.Level = current + static_cast<int>(i) - clamped + 1;
        std::string icon;
        if (IsBorderContent(levelInformers[i], icon)) {
            // The scans below know a border only by this value, so a boss level whose environment
            // is None would be passed over.
            data.TypeEnvironment =
                levelInformers[i].GameModeBuilder->GameLevelContextConfig().TypeEnvironment;
            data.Icon = icon;
        }
        _gameProgressDatas.push_back(data);
    }

    _startProgressData = GameProgressData{0, false, Environment::TypeEnvironment::None, 0, {}};
    bool found = false;
    for (const GameProgressData& data : _gameProgressDatas) {
        if (!data.IsNoneEnvironment()) {
            _startProgressData = data;
            found = true;
            break;
        }
    }
    if (found) {
        for (const GameProgressData& data : _gameProgressDatas) {
            if (data.ID > _startProgressData.ID && !data.IsNoneEnvironment()) {
                _endProgressData = data;
                break;
            }
        }
    }
    // The first segment runs from the list's start to its first border level; the levels after it
    // start segments of their own, so no fraction goes above 1.
    _firstIterationIndex = _startProgressData.ID;
}

void GameProgressService::UpdateAllData() {
    if (_gameProgressDatas.empty()) {
        return;
    }
    const int count = static_cast<int>(_gameProgressDatas.size());
    const int current = std::min(_gameLevelsManager->CurrentClampedLevelIndex(), count - 1);
    // A current level that is itself the first border still belongs to the first segment.
    if (current > _firstIterationIndex) {
        // The segment starts just after the nearest earlier border. With borders at 4 and 9 and
        // current 6, it runs from 5 to 9 and the fraction is 1/4.
        for (int j = current - 1; j >= 0; --j) {
            if (!_gameProgressDatas[static_cast<size_t>(j)].IsNoneEnvironment()) {
                if (j + 1 < count) {
                    _startProgressData = _gameProgressDatas[static_cast<size_t>(j + 1)];
                }
                break;
            }
        }
        // Starts at the current level, which may be the border itself; with no border ahead the
        // segment ends at the last entry.
        for (int j = current; j < count; ++j) {
            _endProgressData = _gameProgressDatas[static_cast<size_t>(j)];
            if (!_endProgressData.IsNoneEnvironment()) {
                break;
            }
        }
        return;
    }
    _startProgressData = _gameProgressDatas.front();
    for (int j = 1; j < count; ++j) {
        if (!_gameProgressDatas[static_cast<size_t>(j)].IsNoneEnvironment()) {
            _endProgressData = _gameProgressDatas[static_cast<size_t>(j)];
            break;
        }
    }
}

std::pair<float, std::vector<GameProgressData>> GameProgressService::GetGameProgress() const {
    const int clamped = _gameLevelsManager->CurrentClampedLevelIndex();
    const int span = _endProgressData.ID - _startProgressData.ID;
    // Two borders in a row give a one-entry segment, whose zero span must not be divided by.
    const float fraction =
        span != 0 ? static_cast<float>(clamped - _startProgressData.ID) / static_cast<float>(span) : 1.0f;
    std::vector<GameProgressData> stretch;
    const int levelNumber = _gameLevelsManager->CurrentLevelIndex() + 1;
    for (const GameProgressData& data : _gameProgressDatas) {
        if (data.ID >= _startProgressData.ID && data.ID <= _endProgressData.ID) {
            GameProgressData copy = data;
            // The current level counts as complete too; only the copy is marked.
            copy.IsComplete = copy.Level <= levelNumber;
            stretch.push_back(copy);
        }
    }
    return {fraction, std::move(stretch)};
}

} // namespace Core::Levels
