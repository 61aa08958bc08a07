#include "framework/ads/AdsInterstitial.h"

#include "engine/core/Debug.h"

#include <memory>

namespace Orvelle::Core::Ads {

bool AdsInterstitial::TryShowAd() {
    if (!IsAllow()) {
        Engine::Debug::LogWarning("Interstitial is not allowed");
        return false;
    }
    // The handler carries its own copy of the callback: the continuation runs once even when this
    // handler is gone by the time the ad closes.
    auto called = std::make_shared<bool>(false);
    ShowInterstitial(m_key, [called, callback = m_onCloseCallback] {
        if (*called) {
            return;
        }
        *called = true;
        if (callback) {
            callback();
        }
    });
    return true;
}

} // namespace Orvelle::Core::Ads
