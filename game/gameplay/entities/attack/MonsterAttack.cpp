/*
 * Turns lasting contact with a Player into repeated hits worth the owner's damage stat. The pace
 * comes from the base class: Hit closes CanAttack and the cooldown opens it again.
 */
#include "game/gameplay/entities/attack/MonsterAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/entities/attack/DamageDealer.h"
#include "game/gameplay/entities/player/Player.h"

#include <memory>

namespace Core::Entities {

void MonsterAttack::OnCollisionStay(const Engine::Collision& collision) {
    if (collision.collider == nullptr || !CanAttack()) {
        return;
    }
    Entity* owner = Owner();
    auto* player = collision.collider->GetGameObject()->GetComponent<Player::Player>();
    if (player == nullptr || owner == nullptr || owner->IsDead() || player->IsDead() || !owner->Stats()) {
        return;
    }
    // Read anew for each hit, so a changed stat counts from the next one; 7.9 deals 7.
    const int damage = Engine::Mathf::TruncToInt(owner->Stats()->DamageStat()->RawValue());
    Hit(std::make_shared<DamageDealer>(*player, damage), 0);
}

} // namespace Core::Entities
