/*
 * Arranges a flat list of pedestals into rows by depth and columns of two by distance from the
 * centre line. SetPedestals stores the list, AutoFillRows builds the grid from its live entries,
 * and GetPedestals reads the grid by row and column. Changing the list does not touch the grid, so
 * AutoFillRows has to be called again after it.
 */
#include "game/gameplay/pedestals/EquipmentItemPedestalsAggregator.h"

#include "engine/core/Transform.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Core::Environment {

void EquipmentItemPedestalsAggregator::SetPedestals(std::vector<EquipmentItemPedestal*> pedestals) {
    _pedestals.clear();
    for (EquipmentItemPedestal* pedestal : pedestals) {
        _pedestals.emplace_back(pedestal);
    }
}

std::vector<EquipmentItemPedestal*> EquipmentItemPedestalsAggregator::Pedestals() const {
    std::vector<EquipmentItemPedestal*> pedestals;
    for (const auto& pedestal : _pedestals) {
        if (EquipmentItemPedestal* live = pedestal.Get()) {
            pedestals.push_back(live);
        }
    }
    return pedestals;
}

void EquipmentItemPedestalsAggregator::Awake() {
    _rows = static_cast<int>(_pedestalsRows.size());
    // The column count comes from the first row alone; rows of other lengths do not affect it.
    _columns = _pedestalsRows.empty() ? 0 : _pedestalsRows.front().Columns();
}

const PedestalsColumn* EquipmentItemPedestalsAggregator::GetPedestals(int row, int column) const {
    // Just the row is checked here; the column is passed on to the row as it is.
    if (row < 0 || row >= static_cast<int>(_pedestalsRows.size())) {
        return nullptr;
    }
    return _pedestalsRows[static_cast<size_t>(row)].GetPedestals(column);
}

void EquipmentItemPedestalsAggregator::AutoFillRows() {
    // Grouped by exact depth, in order of first appearance.
    std::vector<std::pair<float, std::vector<EquipmentItemPedestal*>>> groups;
    for (EquipmentItemPedestal* pedestal : Pedestals()) {
        const float z = pedestal->GetTransform()->Position().z;
        // Depths must be exactly equal to share a row: pedestals at z 4 and z 4.01 end up in two.
        auto group = std::find_if(groups.begin(), groups.end(), [z](const auto& g) { return g.first == z; });
        if (group == groups.end()) {
            groups.push_back({z, {}});
            // push_back may move the vector's storage and invalidate the old iterator, so a new
            // one is taken.
            group = std::prev(groups.end());
        }
        group->second.push_back(pedestal);
    }
    std::vector<PedestalsRow> rows;
    for (auto& [z, pedestals] : groups) {
        // Columns are pairs, so three pedestals at one depth throw. The stored rows are replaced
        // only at the end, so they survive the exception unchanged.
        if (pedestals.size() % 2 != 0) {
            throw std::out_of_range("_pedestals: the row at z " + std::to_string(z) +
                                    " has an odd number of pedestals");
        }
        // Sorting by distance from x 0 puts mirrored pedestals side by side: x values -3, 1, 3, -1
        // become 1, -1, -3, 3, giving the pairs (1, -1) and (-3, 3). Equal distances keep their
        // list order.
        std::stable_sort(pedestals.begin(), pedestals.end(),
                         [](EquipmentItemPedestal* a, EquipmentItemPedestal* b) {
                             return std::fabs(a->GetTransform()->Position().x) <
                                    std::fabs(b->GetTransform()->Position().x);
                         });
        PedestalsRow row;
        for (size_t i = 0; i + 1 < pedestals.size(); i += 2) {
            row.PedestalsColumns.push_back({{Engine::Ref<EquipmentItemPedestal>(pedestals[i]),
                                             Engine::Ref<EquipmentItemPedestal>(pedestals[i + 1])}});
        }
        rows.push_back(std::move(row));
    }
    // Rows do not hold their depth, so indices are sorted by the matching group's z and the rows
    // are then moved in that order, smallest z first.
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return groups[a].first < groups[b].first; });
    std::vector<PedestalsRow> sorted;
    for (size_t index : order) {
        sorted.push_back(std::move(rows[index]));
    }
    _pedestalsRows = std::move(sorted);
    // Called directly to refresh the row and column counts for the new grid.
    Awake();
}

} // namespace Core::Environment
