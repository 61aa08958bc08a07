#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"

namespace Core::Entities::Player {

void EquippingPlayer::Init(const Meta::PlayerMetaStats& metaStats) {
    if (metaStats.ManualStats) {
        SetStats(std::make_shared<ManualStats>(*metaStats.ManualStats));
    }
    _initialised = true;
}

std::shared_ptr<PlayerSharedData> EquippingPlayer::GetSharedData() {
    if (!_sharedData) {
        _sharedData = std::make_shared<PlayerSharedData>(Stats(), _items);
    }
    return _sharedData;
}

void BossFightingPlayer::Init(const PlayerSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
    _items = data.EquipmentItems;
}

void ArenaFightingPlayer::Init(const PlayerSharedData& data, const MovementSpeedStat& movementSpeedStat) {
    SetStats(data.Stats());
    _items = data.EquipmentItems;
    _speed = movementSpeedStat.RawValue();
    InitAttack();
}

} // namespace Core::Entities::Player
