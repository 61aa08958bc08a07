#pragma once

#include "framework/ads/AdsReward.h"

#include <any>
#include <functional>
#include <string>

namespace Core::Ads {

/// A rewarded-ad handler for a placement its caller gives; make it with std::make_shared.
class ItemAdsReward : public Orvelle::Core::Ads::AdsReward {
public:
    ItemAdsReward(std::function<void()> adReward, std::string key, std::any data = {})
        : AdsReward(std::move(adReward), std::move(key), std::move(data)) {}

    /// True when the SDK has a rewarded ad for the placement now.
    [[nodiscard]] bool IsAllow() override;

protected:
    /// Shows the ad of `key` (the base passes the placement).
    void ShowRewardedVideo(const std::string& key, std::function<void(bool)> handler) override;
};

} // namespace Core::Ads
