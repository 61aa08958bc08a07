#include "game/shell/tutorial/TutorialService.h"

namespace Core::Tutorial {

void TutorialService::ReadSave(const Save::PlayerSaveData& saveData) {
    _needShowEquipmentTutorial = saveData.FirstEnter;
    _needShowUpgradesTutorial = saveData.FirstEnter;
}

void TutorialService::WriteSave(Save::PlayerSaveData& saveData) {
    saveData.FirstEnter = _needShowEquipmentTutorial;
}

} // namespace Core::Tutorial
