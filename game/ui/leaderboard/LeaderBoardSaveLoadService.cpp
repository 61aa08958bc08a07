#include "game/ui/leaderboard/LeaderBoardSaveLoadService.h"

#include "engine/core/Debug.h"

namespace UI::LeaderBoard {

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
    if (type < 0 || type > static_cast<int>(::Core::Environment::TypeEnvironment::SciFi)) {
        Engine::Debug::LogWarning("LeaderBoard: Type " + std::to_string(type) +
                                  " is no league; Viking is used");
        Data.Type = ::Core::Environment::TypeEnvironment::Viking;
    } else {
        Data.Type = saveData.Type;
    }
    Data.PlayerScore = saveData.PlayerScore;
    Data.CollectedRewardIndex = saveData.CollectedRewardIndex;
}

} // namespace UI::LeaderBoard
