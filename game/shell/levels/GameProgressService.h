#pragma once

#include "game/shell/levels/GameProgressData.h"
#include "game/shell/levels/LevelInformer.h"

#include <string>
#include <utility>
#include <vector>

namespace Core::Levels {

class GameLevelsManager;

/// The stretch of the level list that leads to the next border level (a boss or bonus-boss level)
/// and how far along it the player is, for the menu's progress bar.
class GameProgressService {
public:
    /// The level manager registers itself here when it is made.
    void SetGameLevelsManager(GameLevelsManager& gameLevelsManager) {
        _gameLevelsManager = &gameLevelsManager;
    }

    [[nodiscard]] static bool IsBonusLevel(const LevelInformer& informer);
    /// A boss or bonus-boss level.
    [[nodiscard]] static bool IsBossLevel(const LevelInformer& informer);
    /// True for a border level, giving its progress icon.
    [[nodiscard]] static bool IsBorderContent(const LevelInformer& informer, std::string& icon);

    /// Rebuilds one entry per informer of a new level list.
    void InitProgressData(const std::vector<LevelInformer>& levelInformers);
    /// Moves the stretch to the current level.
    void UpdateAllData();
    /// How far along the stretch the current level is (0 at its start, 1 at its border; 1 when the
    /// stretch is empty), and copies of its entries with levels up to the current one complete.
    [[nodiscard]] std::pair<float, std::vector<GameProgressData>> GetGameProgress() const;

    [[nodiscard]] const GameProgressData& StartProgressData() const { return _startProgressData; }
    [[nodiscard]] const GameProgressData& EndProgressData() const { return _endProgressData; }
    [[nodiscard]] const std::vector<GameProgressData>& GameProgressDatas() const {
        return _gameProgressDatas;
    }

private:
    GameLevelsManager* _gameLevelsManager = nullptr;
    std::vector<GameProgressData> _gameProgressDatas;
    GameProgressData _startProgressData{0, true, Environment::TypeEnvironment::None, 1, {}};
    GameProgressData _endProgressData{0, false, Environment::TypeEnvironment::None, 1, {}};
    int _firstIterationIndex = 0;
};

} // namespace Core::Levels
