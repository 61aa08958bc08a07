#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/services/AdFormat.h"
#include "engine/services/AnalyticsEvent.h"
#include "engine/services/SdkRequest.h"
#include "engine/services/SdkSettings.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/services/ShowingAd.h"
#include "engine/storage/JsonValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The publisher's ads and analytics SDK. This build carries a stand-in that behaves as its
/// SdkStandInConfig says (UseStandInConfig), so runs and tests are repeatable.
///
/// Main loop only. Completion callbacks arrive on the main loop, never inside the call that asked:
/// a show calls its callback exactly once, whatever happens (refused, failed, closed early, watched),
/// unless the caller's token is cancelled first; then it is never called. Pass
/// `owner.GetCancellationTokenOnDestroy()` so a destroyed owner is never called back.
///
/// One ad shows at a time. Headless, an ad ends with its configured outcome once its duration has
/// passed in real time; whatever draws the ad may end it sooner with CloseShowingAd (closed early).
class PublisherSdk {
public:
    /// The key under which the rate-popup flag is kept in Prefs.
    static constexpr const char* RateAppPopupShownKey = "Sdk_RateAppPopupShown";

    // Stand-in behaviour.

    /// Replaces the stand-in's behaviour; takes effect for later calls.
    static void UseStandInConfig(SdkStandInConfig config);
    [[nodiscard]] static const SdkStandInConfig& StandInConfig();

    // Start-up.

    /// Configures and starts the SDK; returns at once. A second call is ignored with a warning.
    static void Initialize(const SdkSettings& settings);
    [[nodiscard]] static bool IsStarted();
    /// True once the SDK is ready (see SdkStandInConfig::InitializeAfterFrames); ads are
    /// available only from then on.
    [[nodiscard]] static bool IsInitialized();
    /// The remote game configuration: always a JSON object, empty when the servers send nothing.
    [[nodiscard]] static const Json::Value& RemoteConfig();

    // The rate-app popup and its stored flag (kept across runs).

    [[nodiscard]] static bool IsRateAppPopupShown();
    /// Stores the flag and writes the key-value store at once.
    static void SetRateAppPopupShown(bool shown);
    /// Shows the SDK's own rate popup with a preset rating (0: none); sets the flag. Nothing comes back.
    static void ShowRateAppPopup(int rating);

    // Ads.

    /// True when an interstitial for `placement` can be shown now.
    [[nodiscard]] static bool IsInterstitialAvailable(const std::string& placement);
    /// Shows an interstitial; true when it is taken on. `onClosed` runs once on the main loop:
    /// when the ad closes, or on the next frame when it is refused or fails.
    static bool ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                 CancellationToken token = {});
    /// True when a rewarded ad for `placement` can be shown now.
    [[nodiscard]] static bool IsRewardedAvailable(const std::string& placement);
    /// Shows a rewarded ad; true when it is taken on. `onCompleted` runs once on the main loop with
    /// true only when the ad was watched to the end (false on the next frame when refused or failed).
    static bool ShowRewarded(const std::string& placement, std::function<void(bool watched)> onCompleted,
                             CancellationToken token = {});

    /// The ad on screen, if any.
    [[nodiscard]] static std::optional<ShowingAd> CurrentAd();
    /// Closes the ad on screen before its end (the viewer's close button); a rewarded ad then pays
    /// nothing. False when no ad is showing.
    static bool CloseShowingAd();

    static void ShowBanner();
    static void HideBanner();
    [[nodiscard]] static bool IsBannerVisible();

    // Analytics: each event goes to the engine log and is appended as one JSON line to
    // AnalyticsFileName in the data folder.

    static constexpr const char* AnalyticsFileName = "analytics.jsonl";
    static void LogApplicationLoaded();
    static void LogLevelStarted(const std::string& tag, int level);
    static void LogLevelCompleted(const std::string& tag, int level, int score);
    static void LogLevelFailed(int level, int score);
    static void LogCustomEvent(const std::string& name);
    static void LogCustomEvent(const std::string& name, int value);

    // Consent and support.

    /// Whether consent rules apply to this user; empty when the SDK cannot tell.
    [[nodiscard]] static std::optional<bool> IsConsentApplicable();
    static void WithdrawConsent();
    [[nodiscard]] static bool IsConsentWithdrawn();
    static void OpenSupportPage(const std::string& extraText);

    // What happened, for tests.

    /// Every show, banner, popup, consent and support request since the last Reset, in order.
    [[nodiscard]] static const std::vector<SdkRequest>& Requests();
    /// Every analytics event since the last Reset, in order.
    [[nodiscard]] static const std::vector<AnalyticsEvent>& AnalyticsEvents();

    /// Not started, default behaviour, nothing recorded, no ad showing (tests and the app's start).
    static void Reset();

private:
    static bool IsAvailable(AdFormat format, const std::string& placement, bool countCheck);
    static bool Show(AdFormat format, const std::string& placement, std::function<void(bool)> done,
                     CancellationToken token);
    static void SendEvent(AnalyticsEvent event);
};

} // namespace Engine
