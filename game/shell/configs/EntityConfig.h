#pragma once

#include "game/gameplay/equipment/ManualStatsData.h"

namespace Core::Configs::Entities {

/// What every fighter configuration has: the damage and health it starts with.
class EntityConfig {
public:
    virtual ~EntityConfig() = default;

    [[nodiscard]] const ::Core::Equipment::ManualStatsData& StartStats() const { return _startStats; }

    template <class V>
    void Fields(V& v) {
        v("_startStats", _startStats);
    }

private:
    ::Core::Equipment::ManualStatsData _startStats;
};

} // namespace Core::Configs::Entities
