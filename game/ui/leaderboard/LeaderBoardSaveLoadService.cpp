/*
 * Moves the league record between the live Data and the saved form, checking values only on the
 * way in, so the panel can rely on their ranges.
 */
#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace UI::LeaderBoard {

// Copies field by field and leaves Money alone, so waiting prize money does not reach saveData
// here.
void LeaderBoardSaveLoadService::WriteSave(LeaderBoardSave& saveData) {
    Engine::Debug::Log("Write: " + std::to_string(Data.PlayerScore));
    saveData.Type = Data.Type;
    saveData.PlayerScore = Data.PlayerScore;
    saveData.CollectedRewardIndex = Data.CollectedRewardIndex;
}

void LeaderBoardSaveLoadService::ReadSave(const LeaderBoardSave& saveData) {
    Engine::Debug::Log("Read: " + std::to_string(saveData.PlayerScore));
    // An environment the league does not have (a hand-edited file) would index past its tables.
    const int type = static_cast<int>(saveData.Type);
    // SciFi serves as the upper bound, so an environment with a higher value is replaced by Viking
    // until this check is extended.
    if (type < 0 || type > static_cast<int>(::Core::Environment::TypeEnvironment::SciFi)) {
        Engine::Debug::LogWarning("LeaderBoard: Type " + std::to_string(type) +
                                  " is no league; Viking is used");
        Data.Type = ::Core::Environment::TypeEnvironment::Viking;
    } else {
        Data.Type = saveData.Type;
    }
    // A hand-edited record must not pay prizes twice or run the prize loop for ever.
    if (saveData.PlayerScore < 0) {
        Engine::Debug::LogWarning("LeaderBoard: PlayerScore " + std::to_string(saveData.PlayerScore) +
                                  " is below 0; 0 is used");
    }
    Data.PlayerScore = std::max(saveData.PlayerScore, 0);
    const int index = saveData.CollectedRewardIndex;
    // Accepts 0, 1, 2 and 4. The gap at 3 counts as invalid and becomes 4, which makes all three
    // prizes payable again.
    if (index < 0 || (index > 2 && index != LeaderBoardSave::NoRewardIndex)) {
        Engine::Debug::LogWarning("LeaderBoard: CollectedRewardIndex " + std::to_string(index) +
                                  " is no podium place; no prize counts as paid");
        Data.CollectedRewardIndex = LeaderBoardSave::NoRewardIndex;
    } else {
        Data.CollectedRewardIndex = index;
    }
}

} // namespace UI::LeaderBoard
