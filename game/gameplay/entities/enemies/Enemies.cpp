/*
 * Sets up the opponents from the data they are handed: bosses fight with the stats object of their
 * record, while the rival of the equipping stage builds new stats from its configured numbers.
 * That rival's Awake must run before its Init, because Init skips each component whose reference
 * is still empty. GetSharedData then yields the record from which FightingAIBossPlayer::Init takes
 * stats and items for the fight.
 */
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/equipment/EquipmentSkinConfig.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"
#include "game/gameplay/money/ResourcesBackpack.h"

namespace Core::Entities::Enemies {

void Boss::Init(const BossSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
}

void BonusBoss::SetMoneyByDamageEjector(Environment::MoneyByDamageEjector* ejector) {
    _moneyByDamageEjector = Engine::Ref<Environment::MoneyByDamageEjector>(ejector);
}

void AIBossPlayer::Awake() {
    _itemsBackpack = GetComponent<Equipment::ItemsBackpack>();
    _movement = GetComponent<AIEquipmentStageMovement>();
    _moneyBackpack = GetComponentInChildren<Environment::ResourcesBackpack>();
    if (AIEquipmentStageMovement* movement = _movement.Get()) {
        SetMovement(movement);
    }
}

void AIBossPlayer::Init(const Configs::Modes::AIPlayerStats& stats,
                        const Configs::Modes::AIIntelligenceSettings& aiIntelligenceSettings,
                        Environment::DefaultEquippingPlatform& platform,
                        std::shared_ptr<ResourceEarningStat> moneyEarningStat,
                        const Equipment::EquipmentSkinConfig* equipmentSkinConfig) {
    _aiPlayerStats = stats;
    // The configured pair also carries the movement and rotation speeds; the cast passes on only
    // its stats part, and the speeds go to the movement below.
    SetStats(std::make_shared<ManualStats>(static_cast<const Equipment::ManualStatsData&>(stats)));
    if (Environment::ResourcesBackpack* backpack = _moneyBackpack.Get()) {
        backpack->Init(this, std::move(moneyEarningStat));
    }
    if (AIEquipmentStageMovement* movement = _movement.Get()) {
        movement->Init(*this, aiIntelligenceSettings,
                       dynamic_cast<Entities::AnimatorInterlayer*>(AnimatorInterlayer()), platform,
                       stats.MovementSpeed(), stats.RotationSpeed());
        // Needed even if SetMayMove ran earlier: the movement learns of its money backpack only in
        // its Init, so a call before that could not lock it.
        movement->SetCanMove(_mayMove);
    }
    if (Equipment::ItemsBackpack* items = _itemsBackpack.Get()) {
        items->Init(this);
        if (equipmentSkinConfig != nullptr) {
            for (const Equipment::EquipmentItemData& item : equipmentSkinConfig->GetSkinData()) {
                items->EquipCustomization(item);
            }
        }
    }
}

bool AIBossPlayer::CanBuy() const {
    const AIEquipmentStageMovement* movement = _movement.Get();
    // A rival without a movement component counts as standing and can buy at any time.
    return movement == nullptr || !movement->IsMoving();
}

bool AIBossPlayer::MayMove() const {
    return _mayMove;
}

void AIBossPlayer::SetMayMove(bool mayMove) {
    _mayMove = mayMove;
    if (AIEquipmentStageMovement* movement = _movement.Get()) {
        movement->SetCanMove(mayMove);
    }
}

std::shared_ptr<AIBossPlayerSharedData> AIBossPlayer::GetSharedData() {
    // Call this after Init: the record keeps what Stats() gives on the first call, and stats set
    // later do not replace it there.
    if (!_sharedData) {
        _sharedData =
            std::make_shared<AIBossPlayerSharedData>(Stats(), std::vector<Equipment::EquipmentItemData>{});
        if (Equipment::ItemsBackpack* items = _itemsBackpack.Get()) {
            // This pointer shares ownership of the whole record but points at its item list, so
            // the list stays valid for as long as the pointer is held.
            items->ShareList(std::shared_ptr<std::vector<Equipment::EquipmentItemData>>(
                _sharedData, &_sharedData->EquipmentItems));
        }
    }
    return _sharedData;
}

void FightingAIBossPlayer::Init(const AIBossPlayerSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
    // A copy, so items added to the record afterwards do not show up in this fighter.
    _items = data.EquipmentItems;
    if (auto* view = GetComponent<Equipment::ItemsBackpackView>()) {
        for (const Equipment::EquipmentItemData& item : _items) {
            view->AddItem(item);
        }
    }
}

} // namespace Core::Entities::Enemies
