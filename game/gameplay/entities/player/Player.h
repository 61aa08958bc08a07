#pragma once

#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"

namespace Core::Entities::Player {

/// The hero, in whichever scene it is: it takes no damage while the immortality cheat is on.
class Player : public Entity {
public:
    [[nodiscard]] bool CanApplyDamage() const override { return !PlayerMetaService::IsImmortal; }
};

} // namespace Core::Entities::Player
