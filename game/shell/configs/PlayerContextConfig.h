#pragma once

#include "game/shell/configs/PlayerContext.h"

namespace Core::Configs {

/// The asset that holds how the player is presented.
struct PlayerContextConfig {
    PlayerContext Context;

    template <class V>
    void Fields(V& v) {
        v("Context", Context);
    }
};

} // namespace Core::Configs
