#pragma once

#include "game/shell/configs/BoosterConfig.h"

namespace Core::Configs::Boosters {

/// A booster that pulls in, once, the money around the buyer within its pick-up radius plus
/// IncrementRadius.
class BoosterMagnetConfig final : public BoosterConfig {
public:
    BoosterMagnetConfig() { _typeBoosters = Boosters::TypeBoosters::Magnet; }

    [[nodiscard]] float IncrementRadius() const { return _incrementRadius; }

    template <class V>
    void Fields(V& v) {
        BoosterConfig::Fields(v);
        v("_incrementRadius", _incrementRadius);
    }

private:
    float _incrementRadius = 0.0f;
};

} // namespace Core::Configs::Boosters
