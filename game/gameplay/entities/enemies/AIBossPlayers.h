#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/enemies/Enemy.h"
#include "game/gameplay/entities/enemies/ai/AIEquipmentStageMovement.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/configs/AIIntelligenceConfig.h"
#include "game/shell/configs/FightStats.h"

#include <memory>
#include <vector>

namespace Core::Equipment {
class EquipmentSkinConfig;
}

namespace Core::Entities::Enemies {

/// The AI rival of the equipping stage: it collects money, buys items on the same pedestals as
/// the hero and takes what it became to the fight. It takes its movement, items backpack and money
/// backpack from its own object when created, and may be charged only while it stands still.
class AIBossPlayer final : public Enemy, public Equipment::IEquipmentBuyer {
public:
    /// Stats become the rival's configured pair; the backpack collects with `moneyEarningStat`;
    /// the movement starts deciding on `platform` (frozen until the builder lets it move); the
    /// skin's items are shown, without stats.
    void Init(const Configs::Modes::AIPlayerStats& stats,
              const Configs::Modes::AIIntelligenceSettings& aiIntelligenceSettings,
              Environment::DefaultEquippingPlatform& platform,
              std::shared_ptr<ResourceEarningStat> moneyEarningStat,
              const Equipment::EquipmentSkinConfig* equipmentSkinConfig);
    /// Made on the first call from Stats and the items backpack's list, then the same record; items
    /// bought later still reach it.
    [[nodiscard]] std::shared_ptr<AIBossPlayerSharedData> GetSharedData();

    /// True while the rival stands still.
    [[nodiscard]] bool CanBuy() const override;
    [[nodiscard]] Environment::ResourcesBackpack* ResourcesBackpack() const override {
        return _moneyBackpack.Get();
    }
    [[nodiscard]] Equipment::ItemsBackpack* ItemsBackpack() const override { return _itemsBackpack.Get(); }
    [[nodiscard]] AIEquipmentStageMovement* Movement() const { return _movement.Get(); }

    /// Whether the rival may move (false until the stage starts).
    [[nodiscard]] bool MayMove() const;
    void SetMayMove(bool mayMove);

protected:
    void Awake() override;

private:
    Engine::Ref<Environment::ResourcesBackpack> _moneyBackpack;
    Engine::Ref<Equipment::ItemsBackpack> _itemsBackpack;
    Engine::Ref<AIEquipmentStageMovement> _movement;
    Configs::Modes::AIPlayerStats _aiPlayerStats;
    std::shared_ptr<AIBossPlayerSharedData> _sharedData;
    bool _mayMove = false;
};

/// The AI rival of the fight, built from the stage's record of the main rival: its stats object
/// and the items it wears.
class FightingAIBossPlayer final : public Enemy {
public:
    void Init(const AIBossPlayerSharedData& data);
    [[nodiscard]] const std::vector<Equipment::EquipmentItemData>& Items() const { return _items; }

private:
    std::vector<Equipment::EquipmentItemData> _items;
};

} // namespace Core::Entities::Enemies
