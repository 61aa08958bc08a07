#pragma once

namespace Orvelle::Core::Ads {

/// An ad handler: whether its ad can be shown now, and showing it.
class IAdsHandler {
public:
    virtual ~IAdsHandler() = default;
    /// Shows the ad when it is allowed; true when it was asked for.
    virtual bool TryShowAd() = 0;
    [[nodiscard]] virtual bool IsAllow() = 0;
};

} // namespace Orvelle::Core::Ads
