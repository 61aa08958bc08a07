/*
 * Carries a hero from shopping on the stage to the fight that follows. EquippingPlayer collects
 * stats and items, and GetSharedData puts both into one record, from which the boss and arena
 * heroes take theirs in Init. Init has to run before GetSharedData, because the record is given
 * the stats current at that moment and Init may replace them.
 */
#include "game/gameplay/entities/EntityAnimatorInterlayer.h"
#include "game/gameplay/entities/IReviveAnimator.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"

namespace Core::Entities::Player {

namespace {

// A fighting hero shows what the stage's hero bought, in the order bought, so the hands match.
void ShowItems(const Engine::Component& player, const std::vector<Equipment::EquipmentItemData>& items) {
    // The items go straight to the view and not through ItemsBackpack::Equip, so their stats are
    // not added again on top of the stats taken from the record.
    if (auto* view = player.GetComponent<Equipment::ItemsBackpackView>()) {
        for (const Equipment::EquipmentItemData& item : items) {
            view->AddItem(item);
        }
    }
}

} // namespace

void EquippingPlayer::Awake() {
    _itemsBackpack = GetComponent<Equipment::ItemsBackpack>();
    _playerMovement = GetComponent<::Core::Entities::Player::PlayerMovement>();
    if (_playerMovement) {
        SetMovement(_playerMovement.Get());
    }
}

void EquippingPlayer::Init(const Meta::PlayerMetaStats& metaStats) {
    if (auto* backpack = _itemsBackpack.Get()) {
        backpack->Init(this);
    }
    if (auto* movement = _playerMovement.Get()) {
        const float speed = metaStats.MovementSpeed ? metaStats.MovementSpeed->RawValue() : 0.0f;
        movement->Init(dynamic_cast<Entities::AnimatorInterlayer*>(AnimatorInterlayer()), speed, 1.0f);
    }
    if (metaStats.ManualStats) {
        SetStats(std::make_shared<ManualStats>(*metaStats.ManualStats));
    }
    _initialised = true;
}

bool EquippingPlayer::CanBuy() const {
    const auto* movement = _playerMovement.Get();
    // A hero without a movement component counts as standing still and may buy.
    return movement == nullptr || !movement->IsMoving();
}

std::shared_ptr<PlayerSharedData> EquippingPlayer::GetSharedData() {
    // The record is made on the first call, and later calls return the same one.
    if (!_sharedData) {
        auto* backpack = _itemsBackpack.Get();
        _sharedData =
            std::make_shared<PlayerSharedData>(Stats(), std::vector<Equipment::EquipmentItemData>{});
        if (backpack != nullptr) {
            // This pointer aims at the item list but shares ownership of the whole record, so the
            // list stays alive for as long as the backpack fills it. Starting from an empty list
            // loses nothing, since ShareList brings over what was bought before.
            backpack->ShareList(std::shared_ptr<std::vector<Equipment::EquipmentItemData>>(
                _sharedData, &_sharedData->EquipmentItems));
        }
    }
    return _sharedData;
}

void BossFightingPlayer::Init(const PlayerSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
    _items = data.EquipmentItems;
    ShowItems(*this, _items);
}

void BossFightingPlayer::RewardResurrection() {
    if (Stats()) {
        Stats()->HealthPointsStat()->SetRawValue(1.0f);
    }
    ResetDeath();
    // An animator offering IReviveAnimator is preferred, and EntityAnimatorInterlayer is tried
    // only without it. A missing animator fails both casts, so the hero revives without an
    // animation.
    if (auto* revive = dynamic_cast<IReviveAnimator*>(AnimatorInterlayer())) {
        revive->Revive();
    } else if (auto* animator = dynamic_cast<EntityAnimatorInterlayer*>(AnimatorInterlayer())) {
        animator->Revive();
    }
}

void ArenaFightingPlayer::Init(const PlayerSharedData& data, const MovementSpeedStat& movementSpeedStat) {
    SetStats(data.Stats());
    _items = data.EquipmentItems;
    ShowItems(*this, _items);
    _speed = movementSpeedStat.RawValue();
    InitAttack();
}

} // namespace Core::Entities::Player
