#include "game/shell/levels/ModeBuilders.h"

#include "engine/core/Mathf.h"

#include <stdexcept>

namespace Core::Levels {

using Reward = Configs::General::CurrencyReward;
using Configs::Levels::GameLevelConfigBase;

GameModeBuilderBase::GameModeBuilderBase(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                         GameLevelsManager& gameLevelsManager)
    : _levelConfig(std::move(levelConfig)), _gameLevelsManager(&gameLevelsManager) {}

void GameModeBuilderBase::SetPause(bool) {}

SingleFightModeBuilder::SingleFightModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                               const Configs::Modes::FightModeConfigBase& fightConfig,
                                               Reward reward, GameLevelsManager& gameLevelsManager)
    : GameModeBuilderBase(std::move(levelConfig), gameLevelsManager), _fightConfig(&fightConfig),
      _reward(reward) {}

int SingleFightModeBuilder::PersistentTimerSeconds() const {
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(&LevelConfig());
    return single != nullptr ? single->PersistentTimerSeconds() : 0;
}

bool SingleFightModeBuilder::IsPersistentTimer() const {
    const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(&LevelConfig());
    return single != nullptr && single->PersistentTimer();
}

BossModeBuilder::BossModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                 const Configs::Modes::BossFightModeConfig& fightConfig, Reward reward,
                                 GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager),
      BossTemplate(fightConfig.BossTemplate) {}

AIBossPlayerModeBuilder::AIBossPlayerModeBuilder(
    std::shared_ptr<const GameLevelConfigBase> levelConfig,
    const Configs::Modes::AIBossPlayerFightModeConfig& fightConfig, Reward reward,
    GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager) {}

ArenaModeBuilder::ArenaModeBuilder(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                   const Configs::Modes::ArenaFightModeConfig& fightConfig, Reward reward,
                                   GameLevelsManager& gameLevelsManager)
    : SingleFightModeBuilder(std::move(levelConfig), fightConfig, reward, gameLevelsManager),
      ArenaMonstersSpawnerData(fightConfig.MonstersSpawnerData()) {}

MultiLevelsModeBuilder::MultiLevelsModeBuilder(
    std::shared_ptr<const Configs::Levels::MultiLevelConfig> levelConfig,
    std::vector<std::unique_ptr<GameModeBuilderBase>> subLevelsBuilders, GameLevelsManager& gameLevelsManager)
    : GameModeBuilderBase(levelConfig, gameLevelsManager), _subLevelsBuilders(std::move(subLevelsBuilders)),
      _subLevelsData(&levelConfig->SubLevels()) {
    if (_subLevelsBuilders.empty()) {
        throw std::out_of_range("_subLevels: a multi-level configuration needs at least one sub-level");
    }
}

int MultiLevelsModeBuilder::PersistentTimerSeconds() const {
    return Engine::Mathf::TruncToInt(CurrentSubLevelData().TimerSeconds());
}

const GameModeBuilderBase& MultiLevelsModeBuilder::CurrentLevelBuilder() const {
    return *_subLevelsBuilders[static_cast<size_t>(_currentSubLevelIndex)];
}

const Configs::Levels::SubLevelData& MultiLevelsModeBuilder::CurrentSubLevelData() const {
    return (*_subLevelsData)[static_cast<size_t>(_currentSubLevelIndex)];
}

GameModeBuilderFactory::GameModeBuilderFactory(std::shared_ptr<const GameLevelConfigBase> levelConfig,
                                               GameLevelsManager& gameLevelsManager)
    : _levelConfig(std::move(levelConfig)), _gameLevelsManager(&gameLevelsManager) {}

std::unique_ptr<GameModeBuilderBase> GameModeBuilderFactory::Create() const {
    if (auto multi = std::dynamic_pointer_cast<const Configs::Levels::MultiLevelConfig>(_levelConfig)) {
        std::vector<std::unique_ptr<GameModeBuilderBase>> subBuilders;
        for (const Configs::Levels::SubLevelData& subLevel : multi->SubLevels()) {
            subBuilders.push_back(GetBuilderByFightConfig(subLevel.FightData().FightConfig(),
                                                          subLevel.FightData().CurrencyReward()));
        }
        return std::make_unique<MultiLevelsModeBuilder>(multi, std::move(subBuilders), *_gameLevelsManager);
    }
    if (const auto* single = dynamic_cast<const Configs::Levels::SingleLevelConfig*>(_levelConfig.get())) {
        return GetBuilderByFightConfig(single->FightConfig(), single->CurrencyReward());
    }
    throw std::out_of_range("_levelConfig: a level is a single-level or a multi-level configuration");
}

std::unique_ptr<GameModeBuilderBase>
GameModeBuilderFactory::GetBuilderByFightConfig(const Configs::Modes::FightModeConfigBase* fightConfig,
                                                const Reward& reward) const {
    if (const auto* ai = dynamic_cast<const Configs::Modes::AIBossPlayerFightModeConfig*>(fightConfig)) {
        return std::make_unique<AIBossPlayerModeBuilder>(_levelConfig, *ai, reward, *_gameLevelsManager);
    }
    if (const auto* arena = dynamic_cast<const Configs::Modes::ArenaFightModeConfig*>(fightConfig)) {
        return std::make_unique<ArenaModeBuilder>(_levelConfig, *arena, reward, *_gameLevelsManager);
    }
    if (const auto* boss = dynamic_cast<const Configs::Modes::BossFightModeConfig*>(fightConfig)) {
        return std::make_unique<BossModeBuilder>(_levelConfig, *boss, reward, *_gameLevelsManager);
    }
    throw std::out_of_range("fightConfig: a level's fight is a boss, bonus, AI-rival or arena configuration");
}

} // namespace Core::Levels
