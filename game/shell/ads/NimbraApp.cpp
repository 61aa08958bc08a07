/*
 * Starts the publisher's SDK with the key from the configuration asset, which must therefore be
 * loaded before this runs.
 */
#include "game/shell/ads/NimbraApp.h"

#include "engine/assets/Assets.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"

namespace Core::Ads {

void NimbraApp::init(const Engine::Assets& assets) {
    Engine::SdkSettings settings;
    settings.applicationKey = assets.Get<Engine::SdkConfig>("Sdk").ApplicationKey;
    Engine::PublisherSdk::Initialize(settings);
}

} // namespace Core::Ads
