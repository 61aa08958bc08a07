#pragma once

#include <string>

namespace Core::Equipment {
class EquipmentSkinConfig;
}

namespace UI::LeaderBoard {

/// One row of the league table.
struct LeaderBoardCellData {
    std::string Name;
    /// 1-based.
    int Place = 0;
    int Score = 0;
    bool IsPlayer = false;
    /// The hero model's template name.
    std::string Skin;
    /// The items the row's hero wears on a pedestal; null for none (the player's row).
    const Core::Equipment::EquipmentSkinConfig* EquipmentSkinConfig = nullptr;
};

} // namespace UI::LeaderBoard
