#pragma once

#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/enemies/Enemy.h"

#include <memory>
#include <vector>

namespace Core::Equipment {
class ManualStatsData;
}

namespace Core::Entities::Enemies {

/// The AI rival of the equipping stage: it equips on the same platform as the hero and takes what
/// it became to the fight. It stands still until the stage starts.
class AIBossPlayer final : public Enemy {
public:
    /// Stats become the rival's configured pair.
    void Init(const Equipment::ManualStatsData& stats);
    /// A new record over the rival's stats and bought items on every call.
    [[nodiscard]] std::shared_ptr<AIBossPlayerSharedData> GetSharedData() const;
    /// Whether the rival may move (false until the stage starts).
    [[nodiscard]] bool MayMove() const { return _mayMove; }
    void SetMayMove(bool mayMove) { _mayMove = mayMove; }

private:
    std::vector<Equipment::EquipmentItemData> _items;
    bool _mayMove = false;
};

/// The AI rival of the fight, built from the stage's record of the main rival.
class FightingAIBossPlayer final : public Enemy {
public:
    void Init(const AIBossPlayerSharedData& data);

private:
    std::vector<Equipment::EquipmentItemData> _items;
};

} // namespace Core::Entities::Enemies
