#include "framework/ads/AdsInterstitial.h"

#include "engine/core/Debug.h"
#include "engine/core/Once.h"

namespace Orvelle::Core::Ads {

bool AdsInterstitial::TryShowAd() {
    if (!IsAllow()) {
        Engine::Debug::LogWarning("Interstitial is not allowed");
        return false;
    }
    // The handler carries its own copy of the callback: the continuation runs once even when this
    // handler is gone by the time the ad closes.
    ShowInterstitial(m_key, Engine::Once([callback = m_onCloseCallback] {
                         if (callback) {
                             callback();
                         }
                     }));
    return true;
}

} // namespace Orvelle::Core::Ads
