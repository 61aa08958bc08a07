#pragma once

#include "framework/ads/AdsReward.h"

#include <any>
#include <functional>
#include <string>

namespace Core::Ads {

/// The game's rewarded-ad handler: asks the publisher's SDK for its own placement. Only its
/// placement classes make one, each with its fixed placement; make them with std::make_shared.
///
/// The SDK calls every show back exactly once, whether the ad is watched, closed early, fails or
/// is refused, so the base reports every ad it asked for through OnRewardedVideoCompleted.
class AdsHandler : public Orvelle::Core::Ads::AdsReward {
public:
    /// True when the SDK has a rewarded ad for this handler's placement now.
    [[nodiscard]] bool IsAllow() override;

protected:
    AdsHandler(std::function<void()> adReward, std::string key, std::any data)
        : AdsReward(std::move(adReward), std::move(key), std::move(data)) {}

    /// Shows the ad of this handler's own placement; `key` is ignored.
    void ShowRewardedVideo(const std::string& key, std::function<void(bool)> handler) override;
};

} // namespace Core::Ads
