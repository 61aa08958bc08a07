#pragma once

#include "engine/storage/JsonValue.h"

#include <string>

namespace Core::Ads {

/// The game's part of the SDK's remote configuration.
struct NimbraGameConfig {
    int some_param = 0;
    float other_param = 2.0f;
    std::string string_param;
    /// The level number at which the rate-us panel is offered.
    int LevelShowRateUs = 2;

    template <class V>
    void Fields(V& v) {
        v("some_param", some_param);
        v("other_param", other_param);
        v("string_param", string_param);
        v("LevelShowRateUs", LevelShowRateUs);
    }

    /// The record the SDK's remote configuration holds now; a value of the wrong type keeps its
    /// default, with a warning.
    [[nodiscard]] static NimbraGameConfig Current();
    [[nodiscard]] static NimbraGameConfig FromJson(const Engine::Json::Value& remote);
};

} // namespace Core::Ads
