/*
 * Offers a rewarded ad behind a button, using the placement both to ask for availability and to
 * show the ad, and pays out through the caller's action.
 */
#include "game/shell/ads/RewardButtonController.h"

#include "engine/core/Debug.h"
#include "engine/services/PublisherSdk.h"
#include "framework/network/Network.h"

namespace Core::Ads {

bool RewardButtonController::IsAllow(const std::string& key) {
    return Engine::PublisherSdk::IsRewardedAvailable(key);
}

void RewardButtonController::Handle(std::function<void()> action, const std::any& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must be exactly std::string: a string literal stored in the any does not match.
    const auto* placement = std::any_cast<std::string>(&args);
    if (placement == nullptr) {
        return;
    }
    if (!Engine::PublisherSdk::IsRewardedAvailable(*placement) ||
        !Orvelle::Core::Network::IsNetworkAvailable) {
        return;
    }
    Engine::Debug::Log("Ads Event:\nShow reward with place key " + *placement);
    Engine::PublisherSdk::ShowRewarded(*placement, [action = std::move(action)](bool watched) {
        if (watched && action) {
            action();
        }
    });
}

} // namespace Core::Ads
