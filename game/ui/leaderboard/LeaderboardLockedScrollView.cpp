/*
 * Runs the table's climb as a chain of timed steps on the view itself. SetData spawns the earlier
 * rows, lets the layout place them, freezes the layout and queues MovePlayerToIndex, which tweens
 * the rows and queues UpdateIndexesAndScore, which sorts the cells by height and writes the later
 * data into them. The steps share _cells, whose order must match the rows on screen because both
 * player indexes point into it. Each pending wait is kept in _routines, so a new SetData can
 * cancel a run that has not finished.
 */
#include "game/ui/leaderboard/LeaderboardLockedScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"
#include "game/ui/leaderboard/LeaderBoardCell.h"

#include <algorithm>

namespace UI::LeaderBoard {

void LeaderboardLockedScrollView::Set(Engine::ObjectTemplate cellTemplate, float cellSize,
                                      Engine::RectTransform* root) {
    _cellTemplate = std::move(cellTemplate);
    _cellSize = cellSize;
    _root = root;
}

// The handle joins the table's own waits in _routines, which is why the next SetData cancels this
// callback too.
void LeaderboardLockedScrollView::After(float seconds, std::function<void()> callback) {
    _routines.push_back(Tools::RoutineRunnerExtensions::Delay(*this, seconds, std::move(callback)));
}

float LeaderboardLockedScrollView::Spacing() const {
    Engine::RectTransform* root = _root.Get();
    auto* layout = root != nullptr ? root->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
    return layout != nullptr ? layout->Spacing() : 0.0f;
}

// Destroyed rows come back as null entries, so positions in the result still match _cells.
std::vector<LeaderBoardCell*> LeaderboardLockedScrollView::Cells() const {
    std::vector<LeaderBoardCell*> cells;
    for (const auto& cell : _cells) {
        cells.push_back(cell.Get());
    }
    return cells;
}

// Gives the first row marked as the player's, or -1 when there is none; MovePlayerToIndex relies
// on the negative value to skip the climb.
int LeaderboardLockedScrollView::PlayerIndexIn(const std::vector<LeaderBoardCellData>& rows) {
    const auto at = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.IsPlayer; });
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

void LeaderboardLockedScrollView::SetData(const Core::Configs::LeaderBoard::LeaderBoardConfig& config,
                                          const std::vector<LeaderBoardCellData>& before,
                                          const std::vector<LeaderBoardCellData>& after) {
    // Copied because the rows take these values only after the delays and the climb, when the
    // caller's vector may be gone.
    _dataAfterUpdateScore = after;
    Engine::RectTransform* root = _root.Get();
    // A table shown again starts over: the earlier rows and waits go, the layout places the rows.
    for (Core::Bootstrap::RoutineHandle handle : _routines) {
        // Stopped before the rows are replaced, otherwise a wait from the earlier run could move
        // or rewrite the new rows.
        StopRoutine(handle);
    }
    _routines.clear();
    for (const auto& cell : _cells) {
        if (LeaderBoardCell* shown = cell.Get()) {
            // Hidden first, so the old row is out of sight even if its destruction takes effect
            // later.
            shown->GetGameObject()->SetActive(false);
            Engine::Object::Destroy(shown->GetGameObject());
        }
    }
    _cells.clear();
    if (root != nullptr) {
        if (auto* fitter = root->GetComponent<Engine::ContentSizeFitter>()) {
            // An earlier run switched the fitter and the layout group off at the end of its frame;
            // the new rows need both again to be placed.
            fitter->SetEnabled(true);
        }
        if (auto* layout = root->GetComponent<Engine::VerticalLayoutGroup>()) {
            layout->SetEnabled(true);
        }
    }
    if (!_factory) {
        _factory = std::make_unique<LeaderboardCellFactory>(_cellTemplate, root, config);
    }
    _playerIndex = PlayerIndexIn(before);
    _updatedPlayerIndex = PlayerIndexIn(after);
    for (const LeaderBoardCellData& row : before) {
        if (LeaderBoardCell* cell = _factory->Spawn(row)) {
            _cells.emplace_back(cell);
        }
    }
    if (root != nullptr) {
        // Forces the row positions now, before the queued step switches the layout off and before
        // the climb reads them.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    }
    // From the end of this frame the rows keep the places the layout gave them, so they can move.
    _routines.push_back(Tools::RoutineRunnerExtensions::DelayFrame(*this, [this] {
        if (Engine::RectTransform* content = _root.Get()) {
            if (auto* fitter = content->GetComponent<Engine::ContentSizeFitter>()) {
                fitter->SetEnabled(false);
            }
            if (auto* layout = content->GetComponent<Engine::VerticalLayoutGroup>()) {
                layout->SetEnabled(false);
            }
        }
    }));
    const int rows = static_cast<int>(_cells.size());
    // Number of rows scrolled off the top. With the player at index 12 of 20 rows k is 7, and a
    // step of 110 moves the content by 770. Index 3 gives -2, clamped to 0, and so does a missing
    // player at -1.
    const int k = std::clamp(_playerIndex - _offsetToCenter, 0, rows);
    if (root != nullptr) {
        root->SetAnchoredPosition({0, static_cast<float>(k) * (CellSize() + Spacing())});
    }
    _routines.push_back(
        Tools::RoutineRunnerExtensions::Delay(*this, StartDelay, [this] { MovePlayerToIndex(); }));
}

void LeaderboardLockedScrollView::MovePlayerToIndex() {
    const int rows = static_cast<int>(_cells.size());
    // Also keeps both indexes inside _cells, which can be shorter than the data when a row failed
    // to spawn.
    if (_playerIndex == _updatedPlayerIndex || _playerIndex < 0 || _playerIndex >= rows ||
        _updatedPlayerIndex < 0 || _updatedPlayerIndex >= rows) {
        OnCompleteAnimation.Raise();
        return;
    }
    const float step = CellSize() + Spacing();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // With the player going from index 6 to 3, rows 3, 4 and 5 each step down into slots 4, 5 and
    // 6, leaving slot 3 free.
    for (int i = _updatedPlayerIndex; i < _playerIndex; ++i) {
        if (LeaderBoardCell* cell = _cells[static_cast<size_t>(i)].Get()) {
            auto* rect = Engine::RectTransform::Of(cell->GetGameObject());
            sequence.Join(
                Engine::Tweens::AnchorPosY(rect, rect->AnchoredPosition().y - step, RowsMoveSeconds));
        }
    }
    LeaderBoardCell* player = _cells[static_cast<size_t>(_playerIndex)].Get();
    LeaderBoardCell* target = _cells[static_cast<size_t>(_updatedPlayerIndex)].Get();
    if (player != nullptr && target != nullptr) {
        // The climbing row passes over the others.
        player->GetTransform()->SetAsLastSibling();
        // The destination is read once, here, so the player heads for the slot the target row held
        // and not for where that row steps to. This tween is not part of the sequence.
        Engine::Tweens::Move(player->GetTransform(), target->GetTransform()->Position(), PlayerMoveSeconds);
    }
    // The sequence times only the passed rows: 0.5 s of movement plus the 0.5 s settle delay
    // equals the player's 1 s move. A longer player move would let the sort below read its height
    // in mid-flight.
    sequence.OnComplete([this] {
        _routines.push_back(
            Tools::RoutineRunnerExtensions::Delay(*this, SettleDelay, [this] { UpdateIndexesAndScore(); }));
    });
}

void LeaderboardLockedScrollView::UpdateIndexesAndScore() {
    // Puts _cells into the order now seen on screen, since the climb moved the rectangles and not
    // the list. A higher y is nearer the top; a destroyed row counts as y 0.
    std::stable_sort(_cells.begin(), _cells.end(), [](const auto& a, const auto& b) {
        const float ya = a ? Engine::RectTransform::Of(a->GetGameObject())->AnchoredPosition().y : 0.0f;
        const float yb = b ? Engine::RectTransform::Of(b->GetGameObject())->AnchoredPosition().y : 0.0f;
        return ya > yb;
    });
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (LeaderBoardCell* cell = _cells[i].Get()) {
            cell->SetPlaceText(static_cast<int>(i) + 1);
        }
    }
    UpdateData(_dataAfterUpdateScore);
    OnCompleteAnimation.Raise();
}

void LeaderboardLockedScrollView::UpdateData(const std::vector<LeaderBoardCellData>& after) {
    _updatedPlayerIndex = PlayerIndexIn(after);
    // Pairs cell i with data row i, so the cells must be sorted and the data listed top first.
    // Surplus cells or data rows are left alone.
    for (size_t i = 0; i < _cells.size() && i < after.size(); ++i) {
        if (LeaderBoardCell* cell = _cells[i].Get()) {
            // The prize follows the place stored in the data, not the cell's position, and a null
            // clears the way for rows without one.
            cell->SetReward(_factory ? _factory->GetReward(after[i].Place) : nullptr);
            cell->UpdateContent(after[i]);
        }
    }
}

} // namespace UI::LeaderBoard
