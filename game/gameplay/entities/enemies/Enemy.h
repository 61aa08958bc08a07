#pragma once

#include "game/gameplay/entities/Entity.h"

namespace Core::Entities::Enemies {

/// Base of every opponent: the bosses, the arena monsters and the AI rival.
class Enemy : public Entity {};

} // namespace Core::Entities::Enemies
