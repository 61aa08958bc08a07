#pragma once

#include "game/gameplay/entities/EntitySharedData.h"
#include "game/gameplay/equipment/EquipmentItemData.h"

#include <memory>
#include <vector>

namespace Core::Entities {

/// What the hero became in the equipping stage: its stats and the items it bought.
class PlayerSharedData final : public EntitySharedData {
public:
    PlayerSharedData(std::shared_ptr<ManualStats> stats,
                     std::vector<Equipment::EquipmentItemData> equipmentItems)
        : EntitySharedData(std::move(stats)), EquipmentItems(std::move(equipmentItems)) {}
    std::vector<Equipment::EquipmentItemData> EquipmentItems;
};

/// A boss's stats, made fresh for every attempt at its level.
class BossSharedData final : public EntitySharedData {
public:
    using EntitySharedData::EntitySharedData;
};

/// What the AI rival became in the equipping stage: its stats and the items it bought.
class AIBossPlayerSharedData final : public EntitySharedData {
public:
    AIBossPlayerSharedData(std::shared_ptr<ManualStats> stats,
                           std::vector<Equipment::EquipmentItemData> equipmentItems)
        : EntitySharedData(std::move(stats)), EquipmentItems(std::move(equipmentItems)) {}
    std::vector<Equipment::EquipmentItemData> EquipmentItems;
};

} // namespace Core::Entities
