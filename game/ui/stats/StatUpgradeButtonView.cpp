/*
 * Applies a price state to the widgets of a stat button. SetViews stores the widgets and the
 * config, Init builds the view changer from them, and the state setters then switch the upgrade
 * marker here and leave the rest of the look to the changer. Whether price or ad text shows is a
 * separate call, ShowPrice.
 */
#include "game/ui/stats/StatUpgradeButtonView.h"

#include "game/shell/configs/VisualSetting.h"
#include "game/ui/stats/StatUpgradeButtonViewChanger.h"

namespace UI::Stats {

void StatUpgradeButtonView::SetViews(const Views& views, const StatUpgradeButtonViewConfig& config) {
    _viewConfig = config;
    _background = views.Background;
    _priceBackground = views.PriceBackground;
    _statIcon = views.StatIcon;
    _statName = views.StatName;
    _price = views.Price;
    _additionStatValue = views.AdditionStatValue;
    _upgradeObject = views.UpgradeObject;
    _adsText = views.AdsText;
    _adsLoadingObject = views.AdsLoadingObject;
    _adsReadyObject = views.AdsReadyObject;
}

// Hands the changer the widgets as they are now, so SetViews must run before it, and a later
// SetViews needs another Init. With a null setting the price keeps its sprite asset and the
// changer is still built.
void StatUpgradeButtonView::Init(const Core::Configs::Visual::VisualSetting* visualSetting) {
    if (Engine::Text* price = _price.Get(); price != nullptr && visualSetting != nullptr) {
        price->SetSpriteAsset(visualSetting->IconsAsset);
    }
    _statUpgradeButtonViewChanger = std::make_unique<StatUpgradeButtonViewChanger>(
        _viewConfig, _background.Get(), _priceBackground.Get(), _additionStatValue.Get(), _statIcon.Get(),
        _price.Get());
}

void StatUpgradeButtonView::SetActive() {
    SetUpgradeMarker(true);
    // Before Init there is no changer, and only the marker follows the state.
    if (_statUpgradeButtonViewChanger) {
        _statUpgradeButtonViewChanger->SetActive();
    }
}

void StatUpgradeButtonView::SetNonActive() {
    SetUpgradeMarker(false);
    if (_statUpgradeButtonViewChanger) {
        _statUpgradeButtonViewChanger->SetNonActive();
    }
}

void StatUpgradeButtonView::SetAds() {
    SetUpgradeMarker(true);
    if (_statUpgradeButtonViewChanger) {
        _statUpgradeButtonViewChanger->SetAds();
    }
}

void StatUpgradeButtonView::SetTicket() {
    SetUpgradeMarker(true);
    if (_statUpgradeButtonViewChanger) {
        _statUpgradeButtonViewChanger->SetTicket();
    }
}

void StatUpgradeButtonView::ShowPrice(bool price) {
    if (Engine::Text* text = _price.Get()) {
        text->GetGameObject()->SetActive(price);
    }
    if (Engine::GameObject* ads = _adsText.Get()) {
        ads->SetActive(!price);
    }
}

void StatUpgradeButtonView::SetUpgradeMarker(bool shown) {
    if (Engine::GameObject* marker = _upgradeObject.Get()) {
        marker->SetActive(shown);
    }
}

} // namespace UI::Stats
