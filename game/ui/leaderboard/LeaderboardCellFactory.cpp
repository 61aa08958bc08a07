/*
 * Creates table rows from a template under one root and gives each the prize that belongs to its
 * place.
 */
#include "game/ui/leaderboard/LeaderboardCellFactory.h"

#include "engine/core/GameObject.h"
#include "game/ui/leaderboard/LeaderBoardCell.h"

namespace UI::LeaderBoard {

// The config is kept by address, so it must outlive the factory.
LeaderboardCellFactory::LeaderboardCellFactory(Engine::ObjectTemplate cellTemplate, Engine::Transform* root,
                                               const Core::Configs::LeaderBoard::LeaderBoardConfig& config)
    : _cellTemplate(std::move(cellTemplate)), _root(root), _config(&config) {}

// Returns null when no row could be created or it has no LeaderBoardCell, so callers must check.
// The prize is set before the content is updated.
LeaderBoardCell* LeaderboardCellFactory::Spawn(const LeaderBoardCellData& cellData) const {
    Engine::GameObject* row = Engine::Instantiate(_cellTemplate, _root);
    auto* cell = row != nullptr ? row->GetComponent<LeaderBoardCell>() : nullptr;
    if (cell == nullptr) {
        return nullptr;
    }
    cell->SetReward(GetReward(cellData.Place));
    cell->UpdateContent(cellData);
    return cell;
}

// Places count from 1; anything outside 1 to 3, including an unranked 0, has no prize and gives
// null.
const Core::Configs::LeaderBoard::LeaderBoardReward* LeaderboardCellFactory::GetReward(int place) const {
    switch (place) {
    case 1:
        return &_config->GoldReward();
    case 2:
        return &_config->SilverReward();
    case 3:
        return &_config->BronzeReward();
    default:
        return nullptr;
    }
}

} // namespace UI::LeaderBoard
