#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/CurrencyReward.h"
#include "game/shell/configs/FightModeConfigBase.h"
#include "game/shell/configs/GameLevelConfigBase.h"

#include <memory>

namespace Core::Configs::Levels {

/// A level with one fight.
class SingleLevelConfig : public GameLevelConfigBase {
public:
    /// The fight: the authored one, or the one a generated level's update data gave it.
    [[nodiscard]] const Modes::FightModeConfigBase* FightConfig() const;
    [[nodiscard]] const General::CurrencyReward& CurrencyReward() const { return _currencyReward; }
    /// True when the stage timer has a fixed length.
    [[nodiscard]] bool PersistentTimer() const { return _persistentTimer; }
    [[nodiscard]] int PersistentTimerSeconds() const { return _persistentTimerSeconds; }

    /// From a single-level source with single-level update data: the data's fight, reward and
    /// seconds and the source's timer flag; then the base fields in every case.
    void UpdateConfig(const GameLevelConfigBase& source, const UpdateDataConfigBase* data) override;

    template <class V>
    void Fields(V& v) {
        GameLevelConfigBase::Fields(v);
        v("_fightConfig", _fightConfig);
        v("_currencyReward", _currencyReward);
        v("_persistentTimer", _persistentTimer);
        v("_persistentTimerSeconds", _persistentTimerSeconds);
    }

private:
    Engine::AssetRef<Modes::FightModeConfigBase> _fightConfig;
    // Set on generated levels, whose fight is an in-memory copy; it replaces the authored one.
    std::shared_ptr<const Modes::FightModeConfigBase> _generatedFightConfig;
    bool _isGenerated = false;
    General::CurrencyReward _currencyReward;
    bool _persistentTimer = false;
    int _persistentTimerSeconds = 0;
};

/// One fight of a multi-level level, with its reward.
class FightStageLevelData {
public:
    [[nodiscard]] const Modes::FightModeConfigBase* FightConfig() const {
        return _fightConfig ? &_fightConfig.Get() : nullptr;
    }
    [[nodiscard]] const General::CurrencyReward& CurrencyReward() const { return _currencyReward; }

    /// An authoring check: a bonus fight carries no currency reward (its money comes from the fight).
    void Validate();

    template <class V>
    void Fields(V& v) {
        v("_fightConfig", _fightConfig);
        v("_currencyReward", _currencyReward);
    }

private:
    Engine::AssetRef<Modes::FightModeConfigBase> _fightConfig;
    General::CurrencyReward _currencyReward;
};

/// One sub-level of a multi-level level: its fight and its stage seconds.
class SubLevelData {
public:
    [[nodiscard]] const FightStageLevelData& FightData() const { return _fightData; }
    [[nodiscard]] float TimerSeconds() const { return _timerSeconds; }

    template <class V>
    void Fields(V& v) {
        v("_fightData", _fightData);
        v("_timerSeconds", _timerSeconds);
    }

private:
    FightStageLevelData _fightData;
    float _timerSeconds = 0.0f;
};

/// A level made of several fights in turn.
class MultiLevelConfig : public GameLevelConfigBase {
public:
    [[nodiscard]] const std::vector<SubLevelData>& SubLevels() const { return _subLevels; }

    template <class V>
    void Fields(V& v) {
        GameLevelConfigBase::Fields(v);
        v("_subLevels", _subLevels);
    }

private:
    std::vector<SubLevelData> _subLevels;
};

} // namespace Core::Configs::Levels
