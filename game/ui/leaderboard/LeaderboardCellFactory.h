#pragma once

#include "engine/core/ObjectTemplate.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/ui/leaderboard/LeaderBoardCellData.h"

namespace Engine {
class Transform;
}

namespace UI::LeaderBoard {

class LeaderBoardCell;

/// Makes the table's rows: a copy of the row template under the root, showing its row and the
/// prize of its place.
class LeaderboardCellFactory {
public:
    LeaderboardCellFactory(Engine::ObjectTemplate cellTemplate, Engine::Transform* root,
                           const Core::Configs::LeaderBoard::LeaderBoardConfig& leaderBoardConfig);

    /// Null when the template makes no row.
    LeaderBoardCell* Spawn(const LeaderBoardCellData& cellData) const;
    /// The prize of places 1, 2 and 3; null for any other place.
    [[nodiscard]] const Core::Configs::LeaderBoard::LeaderBoardReward* GetReward(int place) const;

private:
    Engine::ObjectTemplate _cellTemplate;
    Engine::Transform* _root;
    const Core::Configs::LeaderBoard::LeaderBoardConfig* _config;
};

} // namespace UI::LeaderBoard
