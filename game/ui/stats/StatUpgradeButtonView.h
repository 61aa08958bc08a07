/*
 * Declares the widget holder that a stat button drives: widgets and config go in through SetViews,
 * Init prepares the look switching, and the state setters and ShowPrice change what is seen. The
 * getters let the button write texts and the icon itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/stats/IStatUpgradeButtonViewChanger.h"
#include "game/ui/stats/StatUpgradeButtonViewConfig.h"

#include <memory>

namespace Core::Configs::Visual {
// A declaration is enough here, as the header only passes a pointer to it.
struct VisualSetting;
}

namespace UI::Stats {

/// The look of one stat button: backgrounds, icon, name, price, value after the upgrade, the
/// upgrade marker and the ad text with its ready and loading marks.
class StatUpgradeButtonView final : public Engine::Component {
public:
    // The set of widgets handed over in one call. Any of them may stay null: the view then skips
    // that widget in its own steps, and its getter returns null.
    struct Views {
        Engine::Image* Background = nullptr;
        Engine::Image* PriceBackground = nullptr;
        Engine::Image* StatIcon = nullptr;
        Engine::Text* StatName = nullptr;
        Engine::Text* Price = nullptr;
        Engine::Text* AdditionStatValue = nullptr;
        Engine::GameObject* UpgradeObject = nullptr;
        Engine::GameObject* AdsText = nullptr;
        Engine::GameObject* AdsLoadingObject = nullptr;
        Engine::GameObject* AdsReadyObject = nullptr;
    };

    /// The price text draws its currency tags from the setting's icon sheet.
    void Init(const Core::Configs::Visual::VisualSetting* visualSetting);
    void SetActive();
    void SetNonActive();
    // Doesn't swap the price for the ad text; the caller also needs ShowPrice(false), as
    // StatUpgradeButton does when it builds its ad button.
    void SetAds();
    void SetTicket();

    /// Shows the price or the ad text.
    void ShowPrice(bool price);

    // Like the getters below, gives null when the widget wasn't set, so callers check before use.
    [[nodiscard]] Engine::Image* StatIcon() const { return _statIcon.Get(); }
    [[nodiscard]] Engine::Image* PriceBackground() const { return _priceBackground.Get(); }
    [[nodiscard]] Engine::Text* StatName() const { return _statName.Get(); }
    [[nodiscard]] Engine::Text* Price() const { return _price.Get(); }
    [[nodiscard]] Engine::Text* AdditionStatValue() const { return _additionStatValue.Get(); }
    [[nodiscard]] Engine::GameObject* AdsText() const { return _adsText.Get(); }
    [[nodiscard]] Engine::GameObject* AdsLoadingObject() const { return _adsLoadingObject.Get(); }
    [[nodiscard]] Engine::GameObject* AdsReadyObject() const { return _adsReadyObject.Get(); }
    [[nodiscard]] Engine::GameObject* UpgradeObject() const { return _upgradeObject.Get(); }

    // Authoring.
    void SetViews(const Views& views, const StatUpgradeButtonViewConfig& config);

private:
    // Shown for Active, Ads and Ticket, hidden for NonActive.
    void SetUpgradeMarker(bool shown);

    // Kept as a copy from SetViews, because the changer that needs it is built later, in Init.
    StatUpgradeButtonViewConfig _viewConfig;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _priceBackground;
    Engine::Ref<Engine::Image> _statIcon;
    Engine::Ref<Engine::Text> _statName;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Text> _additionStatValue;
    Engine::Ref<Engine::GameObject> _upgradeObject;
    Engine::Ref<Engine::GameObject> _adsText;
    Engine::Ref<Engine::GameObject> _adsLoadingObject;
    Engine::Ref<Engine::GameObject> _adsReadyObject;
    // Empty until Init and replaced by each further Init. Held through the interface, so this
    // header needn't include the concrete changer.
    std::unique_ptr<IStatUpgradeButtonViewChanger> _statUpgradeButtonViewChanger;
};

} // namespace UI::Stats
