#pragma once

#include <string>

namespace Engine {

enum class SdkRequestKind {
    ShowInterstitial,
    ShowRewarded,
    ShowBanner,
    HideBanner,
    ShowRateAppPopup,
    WithdrawConsent,
    OpenSupportPage,
};

/// One request the game made of the SDK that shows or opens something.
struct SdkRequest {
    SdkRequestKind kind;
    /// The placement of a show, the rating of the rate popup, the extra text of the support page.
    std::string detail;
    /// For shows: whether the SDK took the show on.
    bool accepted = true;

    bool operator==(const SdkRequest&) const = default;
};

} // namespace Engine
