#pragma once

#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/player/Player.h"

#include <vector>

namespace Core::Entities::Player {

/// The hero of the turn-based fights (boss and AI rival), built from the stage's shared record: it
/// fights with the very stats object the record holds.
class BossFightingPlayer final : public Player {
public:
    void Init(const PlayerSharedData& data);
    [[nodiscard]] const std::vector<Equipment::EquipmentItemData>& Items() const { return _items; }
    /// The extra hit's reward: health 1 (its maximum kept), alive again so a second death is
    /// reported, and the animator wrapper's revive.
    void RewardResurrection();

private:
    std::vector<Equipment::EquipmentItemData> _items;
};

/// The hero of the monster arena, built from the stage's shared record and the meta speed.
class ArenaFightingPlayer final : public Player {
public:
    void Init(const PlayerSharedData& data, const MovementSpeedStat& movementSpeedStat);
    [[nodiscard]] float Speed() const { return _speed; }

private:
    std::vector<Equipment::EquipmentItemData> _items;
    float _speed = 0.0f;
};

} // namespace Core::Entities::Player
