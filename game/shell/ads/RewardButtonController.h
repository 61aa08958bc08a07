#pragma once

#include "framework/ui/buttons/IButtonHandler.h"
#include "framework/ui/buttons/IButtonStatus.h"

#include <any>
#include <functional>
#include <string>

namespace Core::Ads {

/// The logic of a ButtonController that offers a rewarded ad: the button's name is the placement.
class RewardButtonController : public Orvelle::Core::Ui::IButtonHandler,
                               public Orvelle::Core::Ui::IButtonStatus {
public:
    /// True when the SDK has a rewarded ad for the placement `key` now.
    [[nodiscard]] bool IsAllow(const std::string& key) override;
    /// With an ad for the placement `args` (a string) and the network flag on: logs the request
    /// and shows the ad; `action` runs once the ad is watched to the end, and never otherwise.
    /// Without an ad or a network, or with `args` not a string, it does nothing.
    void Handle(std::function<void()> action, const std::any& args) override;
};

} // namespace Core::Ads
