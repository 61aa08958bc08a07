#pragma once

#include "engine/assets/AssetRef.h"
#include "game/shell/configs/AllStatsLevelsConfig.h"
#include "game/shell/configs/GameLevelContextConfig.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/shell/configs/UpdateDataConfigBase.h"
#include "game/shell/configs/VisualSetting.h"

#include <string>
#include <vector>

namespace Core::Configs::Levels {

/// The base of a level's configuration: its platform, look, environment, the stat upgrades its
/// menu offers, and whether its scenes reset the meta stats.
class GameLevelConfigBase {
public:
    virtual ~GameLevelConfigBase() = default;

    /// The equipping platform's object template.
    [[nodiscard]] const std::string& EquippingPlatformTemplate() const { return _equippingPlatformTemplate; }
    [[nodiscard]] const Visual::VisualSetting& VisualSetting() const { return _visualSetting.Get(); }
    [[nodiscard]] const Levels::GameLevelContextConfig& GameLevelContextConfig() const {
        return _gameLevelContextConfig.Get();
    }
    [[nodiscard]] const std::vector<Engine::AssetRef<Meta::StatLevelsConfig>>& Stats() const {
        return _stats;
    }
    [[nodiscard]] bool ResetStatsThisLevel() const { return _resetStatsThisLevels; }
    /// The tables the reset uses; null unless set.
    [[nodiscard]] const Meta::AllStatsLevelsConfig* NewStatsLevels() const {
        return _newStatsLevels ? &_newStatsLevels.Get() : nullptr;
    }
    /// The fight platform and money pick-up come from the level's visual setting.
    [[nodiscard]] const std::string& FightPlatformTemplate() const {
        return VisualSetting().FightPlatformTemplate;
    }
    [[nodiscard]] const std::string& MoneyTemplate() const {
        return VisualSetting().CollectableResourceTemplate;
    }

    /// Fills a generated configuration from `source` and `data`; the base copies its six fields.
    virtual void UpdateConfig(const GameLevelConfigBase& source, const UpdateDataConfigBase* data);

    template <class V>
    void Fields(V& v) {
        v("EquippingPlatformTemplate", _equippingPlatformTemplate);
        v("_visualSetting", _visualSetting);
        v("_gameLevelContextConfig", _gameLevelContextConfig);
        v("_stats", _stats);
        v("_resetStatsThisLevels", _resetStatsThisLevels);
        v("_newStatsLevels", _newStatsLevels);
    }

private:
    std::string _equippingPlatformTemplate;
    Engine::AssetRef<Visual::VisualSetting> _visualSetting;
    Engine::AssetRef<Levels::GameLevelContextConfig> _gameLevelContextConfig;
    std::vector<Engine::AssetRef<Meta::StatLevelsConfig>> _stats;
    bool _resetStatsThisLevels = false;
    Engine::AssetRef<Meta::AllStatsLevelsConfig> _newStatsLevels;
};

} // namespace Core::Configs::Levels
