#pragma once

#include <string>

namespace Engine {

/// What the game starts the SDK with.
struct SdkSettings {
    /// The publisher's public key for this application (no secret).
    std::string applicationKey;
};

} // namespace Engine
