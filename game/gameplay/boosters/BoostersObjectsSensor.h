#pragma once

#include "game/gameplay/boosters/BoosterObject.h"
#include "game/shell/tools/SensorByType.h"

namespace Core::Boosters {

/// The boosters lying in range of its object's sensor.
class BoostersObjectsSensor final : public Tools::SensorByType<BoosterObject> {};

} // namespace Core::Boosters
