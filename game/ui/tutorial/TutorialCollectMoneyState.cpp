/*
 * Turns each reported remainder into rich text on the label and starts the inherited tick
 * animation when the remainder is zero.
 */
#include "game/ui/tutorial/TutorialCollectMoneyState.h"

namespace UI::Tutorial {

std::string TutorialCollectMoneyState::RemainingText(int val) {
    return "收集 <color=#FFD700>" + std::to_string(val) + "</color>";
}

void TutorialCollectMoneyState::OnRemainingResourcesChanged(int val) {
    if (Engine::Text* text = _text.Get()) {
        text->SetText(RemainingText(val));
    }
    if (val == 0) {
        PlayDoneClip();
    }
}

} // namespace UI::Tutorial
