#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/enemies/Boss.h"
#include "game/gameplay/money/MoneyByDamageEjector.h"

namespace Core::Entities::Enemies {

void Boss::Init(const BossSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
}

void BonusBoss::SetMoneyByDamageEjector(Environment::MoneyByDamageEjector* ejector) {
    _moneyByDamageEjector = Engine::Ref<Environment::MoneyByDamageEjector>(ejector);
}

void AIBossPlayer::Init(const Equipment::ManualStatsData& stats) {
    SetStats(std::make_shared<ManualStats>(stats));
}

std::shared_ptr<AIBossPlayerSharedData> AIBossPlayer::GetSharedData() const {
    return std::make_shared<AIBossPlayerSharedData>(Stats(), _items);
}

void FightingAIBossPlayer::Init(const AIBossPlayerSharedData& data) {
    InitAttack();
    SetStats(data.Stats());
    _items = data.EquipmentItems;
}

} // namespace Core::Entities::Enemies
