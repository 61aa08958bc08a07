#pragma once

#include "engine/core/Event.h"
#include "game/gameplay/entities/AppliedDamage.h"

namespace Core::Entities {

/// Something that takes damage and reports it.
class IMortal {
public:
    virtual ~IMortal() = default;

    /// Raised with the damage asked and the health points actually removed.
    [[nodiscard]] virtual Engine::Event<AppliedDamage>& DamageApplied() = 0;
    virtual void ApplyDamage(int damage) = 0;
};

} // namespace Core::Entities
