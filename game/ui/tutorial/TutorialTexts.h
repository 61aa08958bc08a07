/*
 * Stores five captions with built-in English defaults, returns them by const reference and offers
 * them by key to a visitor.
 */
#pragma once

#include <string>

namespace UI::Tutorial {

/// The captions of the tutorial hints (assets/config/tutorial-texts/<name>.json).
class TutorialTexts {
public:
    [[nodiscard]] const std::string& Drag() const { return _drag; }
    [[nodiscard]] const std::string& CollectMoney() const { return _collectMoney; }
    [[nodiscard]] const std::string& CollectItems() const { return _collectItems; }
    [[nodiscard]] const std::string& PrepareForFight() const { return _prepareForFight; }
    [[nodiscard]] const std::string& UpgradeStats() const { return _upgradeStats; }

    // The visitor gets a key and a mutable reference for each caption, so the same list serves for
    // reading and for writing. A new caption has to be added here too, or visitors will not see
    // it.
    template <class V>
    void Fields(V& v) {
        v("_drag", _drag);
        v("_collectMoney", _collectMoney);
        v("_collectItems", _collectItems);
        v("_prepareForFight", _prepareForFight);
        v("_upgradeStats", _upgradeStats);
    }

private:
    std::string _drag = "Drag to move";
    std::string _collectMoney = "Pick up the coins";
    std::string _collectItems = "Stand on a pedestal to buy";
    std::string _prepareForFight = "Get ready for the fight!";
    std::string _upgradeStats = "Upgrade your hero";
};

} // namespace UI::Tutorial
