#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/storage/JsonAdapter.h"
#include "game/gameplay/equipment/BodyPart.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/shell/configs/EquipmentTextContextConfig.h"

#include <string>

namespace Core::Configs::Equipment {

/// An item that a pedestal can sell: what it adds, where it is worn, what it costs and how its
/// texts look. Weapons are the kind WeaponEquipmentItemConfig.
class EquipmentItemConfig {
public:
    virtual ~EquipmentItemConfig() = default;

    /// The damage and health the item adds, as authored.
    [[nodiscard]] const ::Core::Equipment::ManualStatsData& Stats() const { return _stats; }
    /// The name of the item model's object template.
    [[nodiscard]] const std::string& ItemModelTemplate() const { return _itemModelTemplate; }
    [[nodiscard]] ::Core::Equipment::BodyPart Part() const { return _part; }
    [[nodiscard]] int Price() const { return _price; }
    [[nodiscard]] const Engine::AssetRef<Equipment::EquipmentTextContextConfig>&
    EquipmentTextContextConfig() const {
        return _equipmentTextContextConfig;
    }

    template <class V>
    void Fields(V& v) {
        v("_stats", _stats, Engine::Json::Required);
        v("ItemModelTemplate", _itemModelTemplate);
        v("_part", _part, Engine::Json::Required);
        v("_price", _price, Engine::Json::Required);
        v("_equipmentTextContextConfig", _equipmentTextContextConfig);
    }

private:
    ::Core::Equipment::ManualStatsData _stats;
    std::string _itemModelTemplate;
    ::Core::Equipment::BodyPart _part = ::Core::Equipment::BodyPart::Helmet;
    int _price = 0;
    Engine::AssetRef<Equipment::EquipmentTextContextConfig> _equipmentTextContextConfig;
};

} // namespace Core::Configs::Equipment
