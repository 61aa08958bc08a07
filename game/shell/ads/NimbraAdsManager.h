#pragma once

#include <functional>
#include <string>

namespace Core::Ads {

/// The interstitial gate and the banner. An interstitial shows only when one is available and the
/// SDK's rate-popup flag is set; otherwise the continuation runs at once. Either way it runs once.
class NimbraAdsManager {
public:
    using Callback = std::function<void()>;

    /// Called once the SDK is initialised; nothing to prepare.
    static void Init() {}

    static bool LaunchInterstitialMenu(Callback callback = {});
    static void LaunchInterstitialRestart(Callback callback = {});
    static bool LaunchInterstitialSelectCharacter(Callback callback = {});
    static void LaunchInterstitial_();
    /// Shows the banner once per run, once the rate-popup flag is set.
    static void ShowBanner();

    [[nodiscard]] static bool IsShowActiveBanner() { return isShowActiveBanner; }
    /// Forgets the banner request (a new run starts).
    static void Reset() { isShowActiveBanner = false; }

private:
    static bool LaunchInterstitial(const std::string& name, Callback callback);

    static inline bool isShowActiveBanner = false;
};

} // namespace Core::Ads
