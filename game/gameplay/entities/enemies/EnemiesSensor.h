#pragma once

#include "game/gameplay/entities/enemies/Enemy.h"
#include "game/shell/tools/SensorByType.h"

namespace Core::Entities::Enemies {

/// The enemies in range of its object's sensor (the arena hero's splash reads it).
class EnemiesSensor final : public Tools::SensorByType<Enemy> {};

} // namespace Core::Entities::Enemies
