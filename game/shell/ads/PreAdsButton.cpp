/*
 * Puts the owner's optional callback ahead of the base click handling.
 */
#include "game/shell/ads/PreAdsButton.h"

namespace Core::Ads {

void PreAdsButton::OnButtonClick() {
    if (_preCallback) {
        _preCallback();
    }
    AdsButton::OnButtonClick();
}

} // namespace Core::Ads
