#pragma once

namespace UI::Stats {

/// Switches a stat button's look to one price state.
class IStatUpgradeButtonViewChanger {
public:
    virtual ~IStatUpgradeButtonViewChanger() = default;
    virtual void SetActive() = 0;
    virtual void SetNonActive() = 0;
    virtual void SetAds() = 0;
    virtual void SetTicket() = 0;
};

} // namespace UI::Stats
