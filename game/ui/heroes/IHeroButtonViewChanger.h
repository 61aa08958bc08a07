#pragma once

namespace UI::Heroes {

/// The looks of a hero button, one per state, and whether it shows the hero picked.
class IHeroButtonViewChanger {
public:
    virtual ~IHeroButtonViewChanger() = default;
    virtual void SetOpened() = 0;
    virtual void SetAds() = 0;
    virtual void SetTicket() = 0;
    virtual void SetLocked() = 0;
    virtual void SetMoney() = 0;
    virtual void SetMoneyNotEnough() = 0;
    virtual void Select() = 0;
    virtual void DeSelect() = 0;
};

} // namespace UI::Heroes
