/*
 * Connects the base reward's availability check and ad display to the SDK, passing the result
 * handler through unchanged.
 */
#include "game/shell/ads/ItemAdsReward.h"

#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

bool ItemAdsReward::IsAllow() {
    return Engine::PublisherSdk::IsRewardedAvailable(m_key);
}

void ItemAdsReward::ShowRewardedVideo(const std::string& key, std::function<void(bool)> handler) {
    Engine::PublisherSdk::ShowRewarded(key, std::move(handler));
}

} // namespace Core::Ads
