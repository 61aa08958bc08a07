#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/equipment/EquipmentSkinConfig.h"

#include <string>

namespace Core::Configs::LeaderBoard {

/// One bot of a league: its name, its fixed score, the hero model it shows on a pedestal and the
/// items it wears there.
class LeaderBoardEntry {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Score() const { return _score; }
    /// The hero model's template name.
    [[nodiscard]] const std::string& Skin() const { return _skin; }
    void SetSkin(std::string skin) { _skin = std::move(skin); }
    /// The items worn, or null for none.
    [[nodiscard]] const ::Core::Equipment::EquipmentSkinConfig* EquipmentSkinConfig() const {
        return _equipmentSkinConfig ? &*_equipmentSkinConfig : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("_name", _name);
        v("_score", _score);
        v("_skin", _skin);
        v("_equipmentSkinConfig", _equipmentSkinConfig);
    }

private:
    std::string _name;
    int _score = 0;
    std::string _skin;
    Engine::AssetRef<::Core::Equipment::EquipmentSkinConfig> _equipmentSkinConfig;
};

} // namespace Core::Configs::LeaderBoard
