#pragma once

#include "engine/storage/JsonAdapter.h"
#include "game/shell/configs/FightModeConfigBase.h"
#include "game/shell/configs/FightStats.h"

#include <string>

namespace Core::Configs::Modes {

/// A turn-based fight against a boss.
class BossFightModeConfig : public FightModeConfigBase {
public:
    [[nodiscard]] const ManualBossStats& BossStats() const { return _bossStats; }
    /// The boss's object template.
    std::string BossTemplate;

    /// From a boss or bonus source with boss update data: the data's stats and the source's
    /// template; the context in every case.
    void UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data) override;

    template <class V>
    void Fields(V& v) {
        FightModeConfigBase::Fields(v);
        v("_bossStats", _bossStats);
        v("BossTemplate", BossTemplate, Engine::Json::Required);
    }

protected:
    ManualBossStats _bossStats;
};

/// A boss fight in which every hit ejects money.
class BonusFightModeConfig : public BossFightModeConfig {
public:
    /// Money per health point removed (at least 0).
    [[nodiscard]] float MoneyForHp() const { return _moneyForHp; }

    /// From a bonus source: its money per health point; then the boss rules.
    void UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data) override;

    template <class V>
    void Fields(V& v) {
        BossFightModeConfig::Fields(v);
        v("_moneyForHp", _moneyForHp);
    }

private:
    float _moneyForHp = 2.0f;
};

} // namespace Core::Configs::Modes
