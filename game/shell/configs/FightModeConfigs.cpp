/*
 * Fills a fight configuration from a source configuration and a piece of update data, each
 * override taking only the fields its own class adds. Control runs from the most derived override
 * down to the base, so the opponent's presentation is copied even when the kinds do not match. A
 * mismatch is silent and leaves the other fields as they were.
 */
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/UpdateData.h"

namespace Core::Configs::Modes {

void FightModeConfigBase::UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase*) {
    _fightModeContext = source._fightModeContext;
}

void BossFightModeConfig::UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data) {
    const auto* boss = dynamic_cast<const BossFightModeConfig*>(&source);
    const auto* update = dynamic_cast<const UpdateDataBossFightModeConfig*>(data);
    // Both casts must succeed. Null data casts to null, so it skips the block just as data of
    // another kind does.
    if (boss != nullptr && update != nullptr) {
        _bossStats = update->ManualBossStats;
        BossTemplate = boss->BossTemplate;
    }
    FightModeConfigBase::UpdateConfig(source, data);
}

void BonusFightModeConfig::UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data) {
    if (const auto* bonus = dynamic_cast<const BonusFightModeConfig*>(&source)) {
        // The rate does not depend on the data: a bonus source with null data still changes the
        // rate and the context, but not the stats.
        _moneyForHp = bonus->_moneyForHp;
    }
    BossFightModeConfig::UpdateConfig(source, data);
}

void AIBossPlayerFightModeConfig::UpdateConfig(const FightModeConfigBase& source,
                                               const UpdateDataConfigBase* data) {
    const auto* ai = dynamic_cast<const AIBossPlayerFightModeConfig*>(&source);
    const auto* update = dynamic_cast<const UpdateDataAIBossPlayerFightModeConfig*>(data);
    if (ai != nullptr && update != nullptr) {
        _stats = update->AIPlayerStats;
        AIBossPlayerTemplate = ai->AIBossPlayerTemplate;
        _countSecondAI = ai->_countSecondAI;
        _intelligenceConfig = ai->_intelligenceConfig;
        _equipmentSkinConfig = ai->_equipmentSkinConfig;
        _skin = ai->_skin;
    }
    FightModeConfigBase::UpdateConfig(source, data);
}

} // namespace Core::Configs::Modes
