#pragma once

#include "framework/ads/IAdsHandler.h"

#include <any>
#include <functional>
#include <string>

namespace Orvelle::Core::Ads {

/// Base of an interstitial handler: the placement and the close callback. The subclass asks the SDK.
class AdsInterstitial : public IAdsHandler {
public:
    [[nodiscard]] bool IsAllow() override = 0;
    /// When not allowed: warns "Interstitial is not allowed" and returns false. Otherwise asks for
    /// the ad and returns true; the close callback runs once when it closes.
    bool TryShowAd() override;

    [[nodiscard]] const std::string& Key() const { return m_key; }

protected:
    AdsInterstitial(std::string key, std::function<void()> onCloseCallback, std::any data)
        : m_data(std::move(data)), m_key(std::move(key)), m_onCloseCallback(std::move(onCloseCallback)) {}

    /// Asks the SDK for the interstitial of `key`; `onCloseCallback` must run when it closes. Only
    /// the first call counts.
    virtual void ShowInterstitial(const std::string& key, std::function<void()> onCloseCallback) = 0;

    std::any m_data;
    std::string m_key;

private:
    std::function<void()> m_onCloseCallback;
};

} // namespace Orvelle::Core::Ads
