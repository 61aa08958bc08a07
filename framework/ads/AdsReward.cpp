/*
 * Runs a rewarded ad from request to payout: TryShowAd passes the subclass a one-shot completion,
 * which leads back to OnCompleted.
 */
#include "framework/ads/AdsReward.h"

#include "engine/core/Once.h"

#include <stdexcept>

namespace Orvelle::Core::Ads {

bool AdsReward::TryShowAd() {
    if (!IsAllow()) {
        return false;
    }
    std::weak_ptr<AdsReward> self = weak_from_this();
    // weak_from_this is empty unless a shared_ptr owns the handler, and the completion would then
    // silently never pay.
    if (self.expired()) {
        throw std::logic_error("an ads handler is made with std::make_shared, so its ad can end after it");
    }
    // One-shot, so an ad can never pay its reward twice.
    ShowRewardedVideo(m_key, Engine::Once<bool>([self](bool isComplete) {
                          // The locked pointer keeps the handler alive until OnCompleted returns,
                          // even if the reward drops its last other owner.
                          if (std::shared_ptr<AdsReward> handler = self.lock()) {
                              handler->OnCompleted(isComplete);
                          }
                      }));
    return true;
}

void AdsReward::OnCompleted(bool isComplete) {
    if (isComplete) {
        if (m_adReward) {
            m_adReward();
        }
        OnRewardedVideoCompleted.Raise(true);
    } else {
        OnRewardedVideoCompleted.Raise(false);
    }
}

} // namespace Orvelle::Core::Ads
