#pragma once

#include "framework/ui/buttons/AdsButton.h"

#include <functional>

namespace Core::Ads {

/// An ad button that runs a callback of its owner first on every click, then the usual ad click.
class PreAdsButton : public Orvelle::Core::Ui::AdsButton {
public:
    /// The callback run before each click's ad handling (none: the plain ad click).
    void InitPreCallback(std::function<void()> callback) { _preCallback = std::move(callback); }

protected:
    void OnButtonClick() override;

private:
    std::function<void()> _preCallback;
};

} // namespace Core::Ads
