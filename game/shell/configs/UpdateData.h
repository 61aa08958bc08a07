#pragma once

#include "game/shell/configs/CurrencyReward.h"
#include "game/shell/configs/FightStats.h"
#include "game/shell/configs/UpdateDataConfigBase.h"

#include <memory>

namespace Core::Configs {

namespace Modes {
class FightModeConfigBase;
}

/// A generated level's fight configuration, reward and fixed stage seconds.
class UpdateDataSingleLevelConfig : public UpdateDataConfigBase {
public:
    /// The generated fight configuration; an arena source passes its own, as nothing of it is scaled.
    std::shared_ptr<const Modes::FightModeConfigBase> FightModeConfigBase;
    General::CurrencyReward CurrencyReward;
    int TimePersistence = 0;
};

/// A generated boss's stats.
class UpdateDataBossFightModeConfig : public UpdateDataConfigBase {
public:
    Modes::ManualBossStats ManualBossStats;
};

/// A generated AI rival's stats.
class UpdateDataAIBossPlayerFightModeConfig : public UpdateDataConfigBase {
public:
    Modes::AIPlayerStats AIPlayerStats;
};

} // namespace Core::Configs
