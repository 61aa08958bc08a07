/*
 * Switches three optional effect objects between a starting state, with only the shine on, and one
 * with all of them off.
 */
#include "game/gameplay/pedestals/EquipmentItemEffects.h"

namespace Core::Environment {

void EquipmentItemEffects::Init() {
    SetActive(_vfxOpenedThisLevel, false);
    SetActive(_vfxAds, false);
    SetActive(_vfxShine, true);
}

void EquipmentItemEffects::Hide() {
    SetActive(_vfxShine, false);
    SetActive(_vfxOpenedThisLevel, false);
    SetActive(_vfxAds, false);
}

} // namespace Core::Environment
