/*
 * Decides whether an interstitial or the banner may be shown. The public launchers differ only in
 * placement name and in whether they pass on the result of the shared gate.
 */
#include "game/shell/ads/NimbraAdsManager.h"

#include "engine/services/PublisherSdk.h"

namespace Core::Ads {

bool NimbraAdsManager::LaunchInterstitialMenu(Callback callback) {
    return LaunchInterstitial("ad_interstitial_menu", std::move(callback));
}

void NimbraAdsManager::LaunchInterstitialRestart(Callback callback) {
    LaunchInterstitial("ad_interstitial_restart", std::move(callback));
}

bool NimbraAdsManager::LaunchInterstitialSelectCharacter(Callback callback) {
    return LaunchInterstitial("ad_interstitial_selectCharacter", std::move(callback));
}

void NimbraAdsManager::LaunchInterstitial_() {
    LaunchInterstitial("ad_interstitial_", {});
}

bool NimbraAdsManager::LaunchInterstitial(const std::string& name, Callback callback) {
    if (Engine::PublisherSdk::IsInterstitialAvailable(name) && Engine::PublisherSdk::IsRateAppPopupShown()) {
        // The SDK is handed a callable even when the caller gave none, because invoking an empty
        // std::function throws.
        Callback closed = callback ? std::move(callback) : Callback([] {});
        return Engine::PublisherSdk::ShowInterstitial(name, std::move(closed));
    }
    if (callback) {
        callback();
    }
    // False tells the caller that no ad was shown; its callback has already run by this point.
    return false;
}

void NimbraAdsManager::ShowBanner() {
    if (!isShowActiveBanner && Engine::PublisherSdk::IsRateAppPopupShown()) {
        Engine::PublisherSdk::ShowBanner();
        // Set only after the request, so a call made before the rate-popup flag is on does not use
        // up the one showing.
        isShowActiveBanner = true;
    }
}

} // namespace Core::Ads
