/*
 * Spreads one progress value over the gift picture and its texts; each view is checked for null on
 * its own, so a missing one is skipped and the rest still update.
 */
#include "game/ui/reward/Gift.h"

#include "engine/core/Mathf.h"

namespace UI::Reward {

void Gift::Init(float startValue, const std::string& background, const std::string& fill) {
    if (Engine::Image* image = _giftBackground.Get(); image != nullptr && !background.empty()) {
        image->SetSprite(background);
    }
    if (Engine::Image* image = _giftFillImage.Get()) {
        if (!fill.empty()) {
            image->SetSprite(fill);
        }
        image->SetFillAmount(startValue);
    }
    if (Engine::Text* text = _percentText.Get()) {
        text->SetText(std::to_string(Engine::Mathf::RoundToInt(startValue * 100.0f)) + "%");
    }
    ProcessReadyText(startValue);
}

void Gift::ProcessReadyText(float val) {
    // There is no tolerance here, although the percentage is rounded: at 0.996 the text reads
    // "100%" and still counts as not ready.
    const bool ready = val == 1.0f;
    if (Engine::GameObject* text = _notReadyText.Get()) {
        text->SetActive(!ready);
    }
    if (Engine::GameObject* text = _readyText.Get()) {
        text->SetActive(ready);
    }
    if (Engine::Text* text = _percentText.Get()) {
        text->GetGameObject()->SetActive(!ready);
    }
}

} // namespace UI::Reward
