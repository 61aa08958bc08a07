#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/pedestals/PedestalsRow.h"

#include <vector>

namespace Core::Environment {

class EquipmentItemPedestal;

/// Every pedestal of a platform, and the same pedestals as a grid: row 0 nearest (smallest world z),
/// and in each row column 0 the mirrored pair nearest the centre line (smallest |x|). A pedestal's
/// grid number is column + row × Columns; generated levels price the pedestals by it.
class EquipmentItemPedestalsAggregator : public Engine::Component {
public:
    void SetPedestals(std::vector<EquipmentItemPedestal*> pedestals);
    /// Authoring: builds the rows from the pedestals' world positions, pairs of two by |x| within
    /// each depth. Throws std::out_of_range, leaving the rows as they were, when a depth holds an odd
    /// number of pedestals.
    void AutoFillRows();

    [[nodiscard]] std::vector<EquipmentItemPedestal*> Pedestals() const;
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] int Columns() const { return _columns; }
    /// The cell's pedestals, or null when `column` is past that row's columns. `row` must be below Rows.
    [[nodiscard]] const PedestalsColumn* GetPedestals(int row, int column) const;
    [[nodiscard]] const std::vector<PedestalsRow>& PedestalsRows() const { return _pedestalsRows; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<EquipmentItemPedestal>> _pedestals;
    std::vector<PedestalsRow> _pedestalsRows;
    int _rows = 0;
    int _columns = 0;
};

} // namespace Core::Environment
