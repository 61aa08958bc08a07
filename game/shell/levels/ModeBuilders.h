#pragma once

#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/levels/GameModeBuilderBase.h"

#include <memory>
#include <vector>

namespace Core::Levels {

/// A boss or bonus-boss level, fought in "BossFightScene".
class BossModeBuilder : public SingleFightModeBuilder {
public:
    BossModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                    const Configs::Modes::BossFightModeConfig& fightConfig,
                    Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] std::string FightSceneName() const override { return "BossFightScene"; }
    /// The boss's object template.
    std::string BossTemplate;
};

/// A level against an AI rival, fought in "AIFightScene".
class AIBossPlayerModeBuilder : public SingleFightModeBuilder {
public:
    AIBossPlayerModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                            const Configs::Modes::AIBossPlayerFightModeConfig& fightConfig,
                            Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] std::string FightSceneName() const override { return "AIFightScene"; }
};

/// A monster-arena level, fought in "ArenaFightScene".
class ArenaModeBuilder : public SingleFightModeBuilder {
public:
    ArenaModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                     const Configs::Modes::ArenaFightModeConfig& fightConfig,
                     Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] std::string FightSceneName() const override { return "ArenaFightScene"; }
    /// A copy of the fight configuration's spawner data.
    Spawners::ArenaMonstersSpawnerData ArenaMonstersSpawnerData;
};

/// A level of several fights in turn; it plays its current sub-level (the first, as nothing moves
/// it on) with that sub-level's fixed stage seconds.
class MultiLevelsModeBuilder : public GameModeBuilderBase {
public:
    MultiLevelsModeBuilder(std::shared_ptr<const Configs::Levels::MultiLevelConfig> levelConfig,
                           std::vector<std::unique_ptr<GameModeBuilderBase>> subLevelsBuilders,
                           GameLevelsManager& gameLevelsManager);

    [[nodiscard]] int PersistentTimerSeconds() const override;
    [[nodiscard]] bool IsPersistentTimer() const override { return true; }
    [[nodiscard]] const Configs::Modes::FightModeConfigBase* FightModeConfig() const override {
        return CurrentLevelBuilder().FightModeConfig();
    }
    [[nodiscard]] std::string FightSceneName() const override {
        return CurrentLevelBuilder().FightSceneName();
    }
    [[nodiscard]] const Configs::General::CurrencyReward& CurrencyReward() const override {
        return CurrentLevelBuilder().CurrencyReward();
    }

    [[nodiscard]] const GameModeBuilderBase& CurrentLevelBuilder() const;
    [[nodiscard]] const Configs::Levels::SubLevelData& CurrentSubLevelData() const;

private:
    std::vector<std::unique_ptr<GameModeBuilderBase>> _subLevelsBuilders;
    const std::vector<Configs::Levels::SubLevelData>* _subLevelsData;
    int _currentSubPlatformIndex = -1;
    int _currentSubLevelIndex = 0;
};

/// Turns one level configuration into its builder.
class GameModeBuilderFactory {
public:
    GameModeBuilderFactory(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                           GameLevelsManager& gameLevelsManager);

    /// Throws std::out_of_range for a level or fight configuration of no known kind.
    [[nodiscard]] std::unique_ptr<GameModeBuilderBase> Create() const;
    [[nodiscard]] std::unique_ptr<GameModeBuilderBase>
    GetBuilderByFightConfig(const Configs::Modes::FightModeConfigBase* fightConfig,
                            const Configs::General::CurrencyReward& reward) const;

private:
    std::shared_ptr<const Configs::Levels::GameLevelConfigBase> _levelConfig;
    GameLevelsManager* _gameLevelsManager;
};

} // namespace Core::Levels
