#pragma once

#include "game/gameplay/entities/SharedDataKinds.h"
#include "game/gameplay/entities/enemies/Enemy.h"

namespace Core::Entities::Enemies {

/// The boss of a boss or bonus fight, built from its level's record: it fights with that very
/// stats object, fresh for every attempt.
class Boss : public Enemy {
public:
    virtual void Init(const BossSharedData& data);
};

} // namespace Core::Entities::Enemies
