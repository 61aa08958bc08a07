#pragma once

#include "engine/core/Event.h"
#include "framework/ads/IAdsHandler.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace Orvelle::Core::Ads {

/// Base of every rewarded-ad handler: the reward, the placement and the completion event. The
/// subclass asks the SDK. Make handlers with std::make_shared: the completion handed to the SDK
/// holds the handler weakly, so a handler that is gone when its ad ends is simply not called.
class AdsReward : public IAdsHandler, public std::enable_shared_from_this<AdsReward> {
public:
    /// Raised after every rewarded ad that was shown: true when it was watched to the end (after the
    /// reward ran), false when it was closed early or failed.
    Engine::Event<bool> OnRewardedVideoCompleted;

    [[nodiscard]] bool IsAllow() override = 0;
    /// False, doing nothing, when the ad is not allowed; otherwise asks for the ad and returns true.
    bool TryShowAd() override;

    [[nodiscard]] const std::string& Key() const { return m_key; }

protected:
    AdsReward(std::function<void()> adReward, std::string key, std::any data)
        : m_data(std::move(data)), m_key(std::move(key)), m_adReward(std::move(adReward)) {}

    /// Asks the SDK for the rewarded ad of `key`; `handler(isComplete)` must run when it ends. Only
    /// the first call of a handler counts.
    virtual void ShowRewardedVideo(const std::string& key, std::function<void(bool)> handler) = 0;

    std::any m_data;
    std::string m_key;

private:
    void OnCompleted(bool isComplete);

    std::function<void()> m_adReward;
};

} // namespace Orvelle::Core::Ads
