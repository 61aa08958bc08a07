#pragma once

#include "game/gameplay/environment/TypeEnvironment.h"

#include <string>

namespace Core::Configs::Levels {

/// The environment a level belongs to and its icon on the progress bar.
struct GameLevelContextConfig {
    ::Core::Environment::TypeEnvironment TypeEnvironment = ::Core::Environment::TypeEnvironment::None;
    /// A sprite name.
    std::string IconProgress;

    template <class V>
    void Fields(V& v) {
        v("TypeEnvironment", TypeEnvironment);
        v("IconProgress", IconProgress);
    }
};

} // namespace Core::Configs::Levels
