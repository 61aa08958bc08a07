#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Core::Environment {

class EquipmentItemPedestal;

/// One column of the pedestal grid: the mirrored pair of pedestals at one distance from the centre.
struct PedestalsColumn {
    std::vector<Engine::Ref<EquipmentItemPedestal>> Pedestals;
};

/// One row of the pedestal grid (pedestals at one depth), its columns outward from the centre.
struct PedestalsRow {
    std::vector<PedestalsColumn> PedestalsColumns;

    [[nodiscard]] int Columns() const { return static_cast<int>(PedestalsColumns.size()); }
    /// The cell's pedestals, or null past the row's last column.
    [[nodiscard]] const PedestalsColumn* GetPedestals(int column) const {
        return column >= 0 && column < Columns() ? &PedestalsColumns[static_cast<size_t>(column)] : nullptr;
    }
};

} // namespace Core::Environment
