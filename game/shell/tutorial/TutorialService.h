#pragma once

#include "engine/core/Component.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"

namespace Core::Tutorial {

/// The guided first two levels. It keeps in the player record whether the tutorials are still
/// due ("FirstEnter"), and lives as long as the application.
class TutorialService : public Engine::Component,
                        public Save::ISaveReader<Save::PlayerSaveData>,
                        public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    /// Whether the equipping tutorial of the first level is still to be shown.
    [[nodiscard]] bool NeedShowEquipmentTutorial() const { return _needShowEquipmentTutorial; }
    /// Whether the stat-upgrade tutorial of the second level is still to be shown.
    [[nodiscard]] bool NeedShowUpgradesTutorial() const { return _needShowUpgradesTutorial; }

    /// Both flags from FirstEnter.
    void ReadSave(const Save::PlayerSaveData& saveData) override;
    /// FirstEnter from the equipping tutorial's flag.
    void WriteSave(Save::PlayerSaveData& saveData) override;

private:
    bool _needShowEquipmentTutorial = false;
    bool _needShowUpgradesTutorial = false;
};

} // namespace Core::Tutorial
