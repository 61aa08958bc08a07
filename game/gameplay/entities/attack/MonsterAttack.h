#pragma once

#include "game/gameplay/entities/attack/EntityAttack.h"

namespace Core::Entities {

/// An arena monster's contact attack: while its body touches the hero it hits the hero with its
/// whole damage whenever the attack is ready.
class MonsterAttack final : public EntityAttack {
protected:
    void OnCollisionStay(const Engine::Collision& collision) override;
};

} // namespace Core::Entities
