#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"
#include "game/shell/configs/CurrencyReward.h"
#include "game/shell/configs/FightModeConfigBase.h"
#include "game/shell/configs/GameLevelConfigBase.h"
#include "game/shell/tools/IPauseHandler.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Core::Entities {
class ManualStats;
}

namespace Core::Levels {

class GameLevelsManager;

/// One level as the rest of the game sees it: its fight, reward, stage timer, look and platform
/// templates. Made once per level informer; it serves every attempt at its level.
class GameModeBuilderBase : public Pause::IPauseHandler {
public:
    /// Keeps the level configuration alive (generated ones exist only here).
    GameModeBuilderBase(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                        GameLevelsManager& gameLevelsManager);

    [[nodiscard]] const Configs::Levels::GameLevelConfigBase& LevelConfig() const { return *_levelConfig; }
    [[nodiscard]] const std::string& MoneyTemplate() const { return _levelConfig->MoneyTemplate(); }
    [[nodiscard]] const Configs::Visual::VisualSetting& VisualSetting() const {
        return _levelConfig->VisualSetting();
    }
    [[nodiscard]] const Configs::Levels::GameLevelContextConfig& GameLevelContextConfig() const {
        return _levelConfig->GameLevelContextConfig();
    }
    [[nodiscard]] const Configs::Meta::AllStatsLevelsConfig* NewStatsLevels() const {
        return _levelConfig->NewStatsLevels();
    }
    [[nodiscard]] bool ResetStatsThisLevel() const { return _levelConfig->ResetStatsThisLevel(); }
    [[nodiscard]] const std::vector<Engine::AssetRef<Configs::Meta::StatLevelsConfig>>& LevelStats() const {
        return _levelConfig->Stats();
    }
    [[nodiscard]] const std::string& EquippingPlatformTemplate() const {
        return _levelConfig->EquippingPlatformTemplate();
    }
    [[nodiscard]] const std::string& FightPlatformTemplate() const {
        return _levelConfig->FightPlatformTemplate();
    }

    /// Seconds of a fixed stage timer.
    [[nodiscard]] virtual int PersistentTimerSeconds() const = 0;
    /// True when the stage timer has a fixed length instead of the player's timer stat.
    [[nodiscard]] virtual bool IsPersistentTimer() const = 0;
    [[nodiscard]] virtual const Configs::Modes::FightModeConfigBase* FightModeConfig() const = 0;
    /// The gameplay scene of the level's fight.
    [[nodiscard]] virtual std::string FightSceneName() const = 0;
    [[nodiscard]] virtual const Configs::General::CurrencyReward& CurrencyReward() const = 0;
    /// The platform built last; null before the first equipping scene and once that scene is gone.
    [[nodiscard]] virtual Environment::EquippingPlatformBase* EquippingPlatform() const {
        return _equippingPlatform.Get();
    }
    /// Builds this level's pieces of the equipping scene once the platform exists (the base: none).
    virtual void EquippingStageSceneInit(const std::vector<std::any>& arguments);
    /// The stage has started: the platform's StartStage.
    virtual void EquippingProcessStart();
    /// Pauses what the builder runs on the platform (nothing while it has built none).
    void SetPause(bool pause) override;

    /// Builds the platform from EquippingPlatformTemplate under `parent`, injected from the
    /// application container, and initialises it; nothing when `parent` already has a child.
    void CreatePlatform(Engine::Transform* parent);
    /// Plays on a platform built by someone else (a multi-part level hands its sub-level's builder
    /// the active part).
    void UsePlatform(Environment::EquippingPlatformBase* platform) {
        _equippingPlatform = Engine::Ref<Environment::EquippingPlatformBase>(platform);
    }
    /// A plain copy of FightPlatformTemplate under `parent`.
    void CreateFightPlatform(Engine::Transform* parent) const;
    /// The enemy's stats for the stage HUD; valid after EquippingStageSceneInit.
    [[nodiscard]] std::shared_ptr<Entities::ManualStats> GetModeManualStats() const;

protected:
    GameLevelsManager& LevelsManager() const { return *_gameLevelsManager; }

private:
    std::shared_ptr<const Configs::Levels::GameLevelConfigBase> _levelConfig;
    Engine::Ref<Environment::EquippingPlatformBase> _equippingPlatform;
    GameLevelsManager* _gameLevelsManager;
};

/// Builders of levels with one fight: the timer comes from the single-level configuration.
class SingleFightModeBuilder : public GameModeBuilderBase {
public:
    SingleFightModeBuilder(std::shared_ptr<const Configs::Levels::GameLevelConfigBase> levelConfig,
                           const Configs::Modes::FightModeConfigBase& fightConfig,
                           Configs::General::CurrencyReward reward, GameLevelsManager& gameLevelsManager);

    [[nodiscard]] int PersistentTimerSeconds() const override;
    [[nodiscard]] bool IsPersistentTimer() const override;
    [[nodiscard]] const Configs::Modes::FightModeConfigBase* FightModeConfig() const override {
        return _fightConfig;
    }
    [[nodiscard]] const Configs::General::CurrencyReward& CurrencyReward() const override { return _reward; }

private:
    const Configs::Modes::FightModeConfigBase* _fightConfig;
    Configs::General::CurrencyReward _reward;
};

} // namespace Core::Levels
