#pragma once

namespace Core::Entities {

/// One hit as an entity took it.
struct AppliedDamage {
    /// The damage asked.
    int Damage = 0;
    /// The whole health points the hit actually removed: less than Damage when the health ran out.
    int HealthRemoved = 0;
};

} // namespace Core::Entities
