#pragma once

#include "game/shell/ads/AdsHandler.h"

#include <any>
#include <functional>

namespace Core::Ads {

/// The rewarded placements: each an AdsHandler fixed to its placement, made with std::make_shared
/// from the reward it pays and an optional data object.

/// The win panel's money-reward claim and the lose panel's claim.
class AfterLevelAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_multiplyReward";
    explicit AfterLevelAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// The heroes tab's buy-for-an-ad button.
class CharacterTabAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_buyCharacter";
    explicit CharacterTabAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// Claiming a hero for an ad (the same placement as the heroes tab's).
class ClaimHeroAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_buyCharacter";
    explicit ClaimHeroAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// The extra-hit offer of the boss fight.
class ExtraHitAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_extraHit";
    explicit ExtraHitAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// The stat-upgrade buttons.
class StatUpgradeAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_upgradeStat";
    explicit StatUpgradeAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// The rewarded pedestal seller.
class PedestalAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_buyStatEquipment";
    explicit PedestalAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

/// The extra-time offer of the equipping stage.
class ExtraTimeAdsReward : public AdsHandler {
public:
    static constexpr const char* Placement = "ad_rewarded_additionTime";
    explicit ExtraTimeAdsReward(std::function<void()> adReward, std::any data = {})
        : AdsHandler(std::move(adReward), Placement, std::move(data)) {}
};

} // namespace Core::Ads
