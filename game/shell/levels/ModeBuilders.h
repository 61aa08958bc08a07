#pragma once

#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/ShareDataProviders.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/platforms/SpawnArea.h"
#include "game/shell/configs/AIBossPlayerFightModeConfig.h"
#include "game/shell/configs/ArenaFightModeConfig.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/configs/SingleLevelConfig.h"
#include "game/shell/levels/GameModeBuilderBase.h"

#include <memory>
#include <vector>

namespace Core::Entities::Player {
class PlayerMetaService;
}

namespace Core::Levels {

/// A boss or bonus-boss level, fought in "BossFightScene".
class BossModeBuilder : public SingleFightModeBuilder {
public:
    BossModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                    const Configs::Modes::BossFightModeConfig& fightConfig,
                    Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] std::string FightSceneName() const override { return "BossFightScene"; }
    /// A new boss record over the configured pair (full health for every attempt), and the boss
    /// shown behind the door when the platform has that area.
    void EquippingStageSceneInit(const std::vector<std::any>& arguments) override;
    /// The last equipping scene's record; null before the first.
    [[nodiscard]] const std::shared_ptr<Entities::BossShareDataProvider>& BossShareDataProvider() const {
        return _bossShareDataProvider;
    }

    /// The boss's object template.
    std::string BossTemplate;

private:
    std::shared_ptr<Entities::BossShareDataProvider> _bossShareDataProvider;
    Equipment::ManualStatsData _bossStats;
};

/// A level against an AI rival, fought in "AIFightScene".
class AIBossPlayerModeBuilder : public SingleFightModeBuilder {
public:
    AIBossPlayerModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                            const Configs::Modes::AIBossPlayerFightModeConfig& fightConfig,
                            Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] std::string FightSceneName() const override { return "AIFightScene"; }
    /// `arguments[0]` is the parent transform: the main rival and the extra ones, made fresh for
    /// this scene in the platform's AI area, none moving before the stage starts.
    void EquippingStageSceneInit(const std::vector<std::any>& arguments) override;
    /// The platform's start, then every rival may move.
    void EquippingProcessStart() override;
    /// The platform, every extra rival still alive, then the main rival if alive.
    void SetPause(bool pause) override;
    [[nodiscard]] const std::shared_ptr<Entities::AIBossPlayerShareDataProvider>&
    BossShareDataProvider() const {
        return _bossShareDataProvider;
    }
    [[nodiscard]] Entities::Enemies::AIBossPlayer* CreatedAIBossPlayer() const {
        return _createdAIBossPlayer.Get();
    }
    [[nodiscard]] size_t SecondAICount() const { return _secondAI.size(); }
    /// The hero model the main rival wears, from the fight configuration.
    [[nodiscard]] const std::string& Skin() const { return _skin; }
    /// The rivals' intelligence, from the fight configuration.
    [[nodiscard]] const Configs::Modes::AIIntelligenceSettings& IntelligenceSettings() const {
        return _intelligenceSettings;
    }
    /// The rivals' money earning, fixed at the first attempt's value; null before it.
    [[nodiscard]] const std::shared_ptr<Entities::ResourceEarningStat>& AIBossMoneyEarningStat() const {
        return _aiBossMoneyEarningStat;
    }

private:
    std::shared_ptr<Entities::AIBossPlayerShareDataProvider> _bossShareDataProvider;
    Configs::Modes::AIPlayerStats _playerBossConfig;
    std::string _aiBossPlayerTemplate;
    std::string _skin;
    Configs::Modes::AIIntelligenceSettings _intelligenceSettings;
    const Equipment::EquipmentSkinConfig* _equipmentSkinConfig = nullptr;
    Engine::Ref<Entities::Enemies::AIBossPlayer> _createdAIBossPlayer;
    int _countSecondAI = 0;
    std::vector<Engine::Ref<Entities::Enemies::AIBossPlayer>> _secondAI;
    std::shared_ptr<Entities::ResourceEarningStat> _aiBossMoneyEarningStat;
};

/// Makes AI rivals from their template with injection from the current gameplay scene.
class AIBossPlayerFactory {
public:
    explicit AIBossPlayerFactory(std::string aiBossPlayerTemplate)
        : _template(std::move(aiBossPlayerTemplate)) {}
    /// A copy at a random point of `spawnArea` (or at the parent without one), no rotation.
    Entities::Enemies::AIBossPlayer* Spawn(Engine::Transform* parent,
                                           const Environment::SpawnArea* spawnArea) const;

private:
    std::string _template;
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

/// A level of several fights in turn, each on its part of a multi-part platform; it plays its
/// current sub-level (the first, as nothing moves it on) with that sub-level's fixed stage seconds.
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

    /// The built platform, told which part is active first. Throws std::logic_error when the
    /// level's platform is not a multi-part one.
    [[nodiscard]] Environment::EquippingPlatformBase* EquippingPlatform() const override;
    /// The active part of the platform; null before the platform is built.
    [[nodiscard]] Environment::EquippingPlatformBase* CurrentSubPlatform() const;
    /// Hands the current sub-level's builder the active part, then runs its set-up.
    void EquippingStageSceneInit(const std::vector<std::any>& arguments) override;
    /// The platform's start, then the current sub-level builder's.
    void EquippingProcessStart() override;
    void SetPause(bool pause) override;

    [[nodiscard]] GameModeBuilderBase& CurrentLevelBuilder() const;
    [[nodiscard]] const Configs::Levels::SubLevelData& CurrentSubLevelData() const;
    /// Plays sub-level `index` (clamped to the list) on its part of the platform: each AI sub-level
    /// shares the part of the sub-level before it.
    void SetSubLevel(int index);
    /// The next sub-level on the same part; nothing past the last.
    void SetNextSubLevel();
    /// 0 for the first sub-level, else how many of the sub-levels before `index` are not AI ones.
    [[nodiscard]] int CalculateSubPlatformIndex(int index) const;
    [[nodiscard]] int CurrentSubLevelIndex() const { return _currentSubLevelIndex; }
    [[nodiscard]] int CurrentSubPlatformIndex() const { return _currentSubPlatformIndex; }

private:
    std::vector<std::unique_ptr<GameModeBuilderBase>> _subLevelsBuilders;
    const std::vector<Configs::Levels::SubLevelData>* _subLevelsData;
    int _currentSubPlatformIndex = -1;
    int _currentSubLevelIndex = 0;
    bool _immediateUnlock = false;
};

/// The enemy's fighting stats that the stage HUD shows against the hero's.
class ManualStatsFormGameModeBuilderFactory {
public:
    explicit ManualStatsFormGameModeBuilderFactory(const GameModeBuilderBase& modeBuilder)
        : _modeBuilder(&modeBuilder) {}
    /// The main rival's, the boss's, the arena's monsters together, or the current sub-level's.
    /// Throws std::out_of_range naming "_modeBuilder" for another kind, and std::logic_error
    /// before the level's equipping scene has made its record.
    [[nodiscard]] std::shared_ptr<Entities::ManualStats> Create() const;

private:
    const GameModeBuilderBase* _modeBuilder;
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
