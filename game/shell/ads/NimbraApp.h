#pragma once

namespace Engine {
class Assets;
}

namespace Core::Ads {

/// Configures and starts the publisher's SDK before the first scene loads.
class NimbraApp {
public:
    /// Starts the SDK with the application key of the "Sdk" configuration asset.
    static void init(const Engine::Assets& assets);
};

} // namespace Core::Ads
