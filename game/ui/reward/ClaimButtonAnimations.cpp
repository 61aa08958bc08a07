/*
 * Fades button groups in and out and switches their input along with them. The three basic
 * operations follow one order: stop the group's running tween, set its input, then change its
 * alpha. The paired show and hide methods apply them to a claim and skip pair, and Init puts the
 * four groups into the hidden state from which the first fade-in starts.
 */
#include "game/ui/reward/ClaimButtonAnimations.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace UI::Reward {

namespace {
// Both switches go together: a group that is not interactable but still blocks raycasts would be
// invisible after its fade and yet catch taps meant for what lies behind it.
void TakeInput(Engine::CanvasGroup* group, bool value) {
    group->SetInteractable(value);
    group->SetBlocksRaycasts(value);
}
} // namespace

void ClaimButtonAnimations::SetActive(Engine::CanvasGroup* group) {
    if (group == nullptr) {
        return;
    }
    // A fade-out may still be running; left alive, it would pull the alpha down against the new
    // fade.
    Engine::Tweens::Kill(group);
    TakeInput(group, true);
    Engine::Tweens::Fade(group, 1.0f, _showTime);
}

void ClaimButtonAnimations::SetInActive(Engine::CanvasGroup* group) {
    if (group == nullptr) {
        return;
    }
    Engine::Tweens::Kill(group);
    TakeInput(group, false);
    Engine::Tweens::Fade(group, 0.0f, _hideTime);
}

void ClaimButtonAnimations::SetInActiveInstant(Engine::CanvasGroup* group) {
    if (group == nullptr) {
        return;
    }
    // The tween has to go first, or its next step would overwrite the zero alpha set below.
    Engine::Tweens::Kill(group);
    TakeInput(group, false);
    group->SetAlpha(0.0f);
}

void ClaimButtonAnimations::Init() {
    for (Engine::CanvasGroup* group :
         {HeroClaimButton(), SkipButton(), MoneyClaimButton(), MoneySkipButton()}) {
        SetInActiveInstant(group);
    }
}

void ClaimButtonAnimations::ShowMoneyClaimAndSkipButtons() {
    SetActive(MoneyClaimButton());
    SetActive(MoneySkipButton());
}

void ClaimButtonAnimations::HideMoneyClaimButtons() {
    SetInActive(MoneyClaimButton());
    SetInActive(MoneySkipButton());
}

void ClaimButtonAnimations::ShowGiftClaimAndSkipButtons() {
    SetActive(HeroClaimButton());
    SetActive(SkipButton());
}

void ClaimButtonAnimations::HideGiftClaimButtons() {
    SetInActive(HeroClaimButton());
    SetInActive(SkipButton());
}

} // namespace UI::Reward
