#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "game/shell/configs/LeaderBoardConfig.h"
#include "game/ui/leaderboard/LeaderBoardCellData.h"
#include "game/ui/leaderboard/LeaderboardCellFactory.h"

#include <functional>
#include <memory>
#include <vector>

namespace UI::LeaderBoard {

class LeaderBoardCell;

/// The table that the player cannot scroll: it shows the rows before the points were added,
/// scrolled so the player's row sits about five rows below the top, then moves the player's row
/// up to its new place while the rows it passes step down one row each, and finally shows the
/// new scores and places. OnCompleteAnimation follows; at once (after the first 0.5 s) when the
/// player keeps its place, the rows then still showing the earlier scores.
///
/// Its delays run on itself, so they end with the panel's scene.
class LeaderboardLockedScrollView final : public Core::Bootstrap::RoutineRunner {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr float RowsMoveSeconds = 0.5f;
    static constexpr float PlayerMoveSeconds = 1.0f;
    static constexpr float SettleDelay = 0.5f;

    Engine::Event<> OnCompleteAnimation;

    /// Runs `callback` `seconds` of game time from now on this view, unless the table is set again
    /// first.
    void After(float seconds, std::function<void()> callback);

    /// Authoring: the row template and its height, and the content rectangle (with a vertical
    /// layout group and a content size fitter).
    void Set(Engine::ObjectTemplate cellTemplate, float cellSize, Engine::RectTransform* root);

    void SetData(const Core::Configs::LeaderBoard::LeaderBoardConfig& config,
                 const std::vector<LeaderBoardCellData>& before,
                 const std::vector<LeaderBoardCellData>& after);

    [[nodiscard]] float Spacing() const;
    [[nodiscard]] float CellSize() const { return _cellSize; }
    /// The rows, top first once the climb has settled.
    [[nodiscard]] std::vector<LeaderBoardCell*> Cells() const;
    [[nodiscard]] Engine::RectTransform* Root() const { return _root.Get(); }
    [[nodiscard]] int PlayerIndex() const { return _playerIndex; }
    [[nodiscard]] int UpdatedPlayerIndex() const { return _updatedPlayerIndex; }

private:
    void MovePlayerToIndex();
    void UpdateIndexesAndScore();
    void UpdateData(const std::vector<LeaderBoardCellData>& after);
    static int PlayerIndexIn(const std::vector<LeaderBoardCellData>& rows);

    Engine::ObjectTemplate _cellTemplate;
    float _cellSize = 0.0f;
    Engine::Ref<Engine::RectTransform> _root;
    std::unique_ptr<LeaderboardCellFactory> _factory;
    int _playerIndex = 0;
    int _updatedPlayerIndex = 0;
    std::vector<Engine::Ref<LeaderBoardCell>> _cells;
    int _offsetToCenter = 5;
    std::vector<LeaderBoardCellData> _dataAfterUpdateScore;
    std::vector<Core::Bootstrap::RoutineHandle> _routines;
};

} // namespace UI::LeaderBoard
