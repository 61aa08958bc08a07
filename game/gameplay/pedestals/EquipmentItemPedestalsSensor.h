#pragma once

#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/shell/tools/SensorByType.h"

namespace Core::Environment {

/// The item pedestals in range of its object's sensor.
class EquipmentItemPedestalsSensor final : public Tools::SensorByType<EquipmentItemPedestal> {};

} // namespace Core::Environment
