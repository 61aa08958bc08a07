#pragma once

#include "engine/assets/AssetRef.h"
#include "game/gameplay/equipment/EquipmentSkinConfig.h"
#include "game/shell/configs/AIIntelligenceConfig.h"
#include "game/shell/configs/FightModeConfigBase.h"
#include "game/shell/configs/FightStats.h"

#include <string>

namespace Core::Configs::Modes {

/// A fight against an AI rival that equipped itself on the same platform.
class AIBossPlayerFightModeConfig : public FightModeConfigBase {
public:
    [[nodiscard]] const Modes::AIPlayerStats& AIPlayerStats() const { return _stats; }
    /// The rival's object template.
    std::string AIBossPlayerTemplate;
    /// Extra rivals on the platform besides the main one.
    [[nodiscard]] int CountSecondAI() const { return _countSecondAI; }
    [[nodiscard]] const Engine::AssetRef<::Core::Equipment::EquipmentSkinConfig>&
    EquipmentSkinConfig() const {
        return _equipmentSkinConfig;
    }
    [[nodiscard]] const Engine::AssetRef<AIIntelligenceConfig>& IntelligenceConfig() const {
        return _intelligenceConfig;
    }
    /// The intelligence configuration's settings; the defaults when none is named.
    [[nodiscard]] Modes::AIIntelligenceSettings AIIntelligenceSettings() const {
        return _intelligenceConfig ? _intelligenceConfig->Settings : Modes::AIIntelligenceSettings{};
    }
    /// The hero model the main rival wears (an object template).
    [[nodiscard]] const std::string& Skin() const { return _skin; }

    /// From an AI source with AI update data: the data's stats, the rest from the source; the
    /// context in every case.
    void UpdateConfig(const FightModeConfigBase& source, const UpdateDataConfigBase* data) override;

    template <class V>
    void Fields(V& v) {
        FightModeConfigBase::Fields(v);
        v("_stats", _stats);
        v("AIBossPlayerTemplate", AIBossPlayerTemplate);
        v("_countSecondAI", _countSecondAI);
        v("_intelligenceConfig", _intelligenceConfig);
        v("_equipmentSkinConfig", _equipmentSkinConfig);
        v("_skin", _skin);
    }

private:
    Modes::AIPlayerStats _stats;
    int _countSecondAI = 0;
    Engine::AssetRef<AIIntelligenceConfig> _intelligenceConfig;
    Engine::AssetRef<::Core::Equipment::EquipmentSkinConfig> _equipmentSkinConfig;
    std::string _skin;
};

} // namespace Core::Configs::Modes
