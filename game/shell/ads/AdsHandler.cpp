/*
 * Forwards rewarded-ad checks and shows to the publisher's SDK, both with m_key, so they concern
 * the same placement.
 */
#include "game/shell/ads/AdsHandler.h"

#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

bool AdsHandler::IsAllow() {
    return Engine::PublisherSdk::IsRewardedAvailable(m_key);
}

void AdsHandler::ShowRewardedVideo(const std::string& /*key*/, std::function<void(bool)> handler) {
    Engine::PublisherSdk::ShowRewarded(m_key, std::move(handler));
}

} // namespace Core::Ads
