/*
 * Builds and runs a dimmed overlay that walks the player through upgrading stats. Create assembles
 * the hierarchy and leaves it inactive, Init ties it to the service's events, and StartTutorial
 * turns it on. The service's second and third steps then lead to ShowNextStat, and its finish
 * leads through CompleteTutorial and the button state's Hide to DisableTutorial, which undims,
 * deactivates and raises OnComplete. Starting and undimming share _backgroundFade, so whichever
 * comes later stops the other's tween first.
 */
#include "game/ui/tutorial/upgradestats/TutorialUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/tutorial/TutorialOverlayBuilder.h"
#include "game/ui/tutorial/TutorialTexts.h"

namespace UI::Tutorial::UpgradeStats {

namespace {
constexpr float DimAlpha = 0.92f;
constexpr float DimTime = 0.5f;
constexpr float UndimTime = 0.35f;
} // namespace

TutorialUI* TutorialUI::Create(Engine::Transform* parent, const TutorialTexts& texts) {
    Engine::GameObject* root = TutorialOverlayBuilder::Stretched(parent, "UpgradeStatsTutorialUI");
    Engine::GameObject* dim = TutorialOverlayBuilder::Stretched(root->GetTransform(), "Background");
    auto* background = dim->AddComponent<Engine::Image>();
    background->SetRaycastTarget(false);

    Engine::GameObject* group =
        TutorialOverlayBuilder::Stretched(root->GetTransform(), "UpgradeButtonsState");
    auto* buttons = group->AddComponent<TutorialUpgradeButtonsState>();
    TutorialOverlayBuilder::AddText(group->GetTransform(), "Caption", {0.5f, 0.62f}, {900, 130}, 64,
                                    Engine::Color(1.0f, 0.84f, 0.0f))
        ->SetText(texts.UpgradeStats());
    Engine::GameObject* hand =
        TutorialOverlayBuilder::Group(group->GetTransform(), "Hand", {0.5f, 0.5f}, {10, 10});
    Engine::Image* arrow = TutorialOverlayBuilder::AddImage(
        hand->GetTransform(), "Arrow", {0.5f, 0.5f}, {110, 110}, Engine::Color(1.0f, 0.84f, 0.0f), "ArrowUp");
    // The arrow is a child of the hand, kept 190 units off its centre, so moving the hand carries
    // the arrow along with the same gap.
    Engine::RectTransform::Of(arrow)->SetAnchoredPosition({0, -190});
    buttons->SetHand(hand->GetTransform());

    auto* overlay = root->AddComponent<TutorialUI>();
    overlay->SetViews(buttons, background);
    root->SetActive(false);
    return overlay;
}

void TutorialUI::SetViews(TutorialUpgradeButtonsState* buttons, Engine::Image* background) {
    _upgradeButtonsState = buttons;
    _background = background;
    // The views may come without a background. One that is given starts black with alpha 0, so
    // StartTutorial's fade climbs from clear instead of popping in.
    if (background != nullptr) {
        background->SetColor(Engine::Color(0, 0, 0, 0));
    }
}

void TutorialUI::Init(Core::Tutorial::TutorialService& tutorialService,
                      const std::vector<Stats::StatUpgradeButton*>& statUpgradeButtons) {
    _tutorialService = &tutorialService;
    if (TutorialUpgradeButtonsState* buttons = _upgradeButtonsState.Get()) {
        buttons->Init(statUpgradeButtons, tutorialService);
    }
    // Dropping earlier subscriptions lets a second Init replace the first. Without it one event
    // would call ShowNextStat twice.
    _serviceEvents.Clear();
    _serviceEvents += tutorialService.OnSecondStatUpgradeShow.Subscribe([this] { ShowNextStat(); });
    _serviceEvents += tutorialService.OnThirdStatUpgradeShow.Subscribe([this] { ShowNextStat(); });
    _serviceEvents +=
        tutorialService.OnUpgradeStatsTutorialFinished.Subscribe([this] { CompleteTutorial(); });
}

// The subscriptions and the fade's completion hold `this`, so both have to end with the component.
void TutorialUI::OnDestroy() {
    _serviceEvents.Clear();
    _backgroundFade.Kill();
}

void TutorialUI::StartTutorial() {
    GetGameObject()->SetActive(true);
    if (TutorialUpgradeButtonsState* buttons = _upgradeButtonsState.Get()) {
        buttons->Show();
        buttons->Play();
    }
    _backgroundFade.Kill();
    if (Engine::Image* background = _background.Get()) {
        _backgroundFade = Engine::Tweens::Fade(background, DimAlpha, DimTime);
    }
}

// Serves the second and third steps alike. Which button comes next is left to the state's Play,
// the same call that lifts the first one.
void TutorialUI::ShowNextStat() {
    if (TutorialUpgradeButtonsState* buttons = _upgradeButtonsState.Get()) {
        buttons->Play();
    }
}

void TutorialUI::CompleteTutorial() {
    // Unsubscribing first keeps a late next-stat event from playing the state again while it is
    // being hidden.
    _serviceEvents.Clear();
    TutorialUpgradeButtonsState* buttons = _upgradeButtonsState.Get();
    if (buttons == nullptr) {
        DisableTutorial();
        return;
    }
    buttons->Dispose();
    if (StatUpgradeButtonTutorial* lifted = buttons->CurrentButton()) {
        lifted->Hide();
    }
    // The undimming is passed to Hide as its callback, so the button state decides when it begins.
    buttons->Hide([this] { DisableTutorial(); });
}

void TutorialUI::DisableTutorial() {
    _backgroundFade.Kill();
    Engine::Image* background = _background.Get();
    // With no background there is nothing to fade, so the overlay goes and OnComplete is raised
    // within this call rather than 0.35 s later. Both paths deactivate before raising, so
    // listeners find the overlay already hidden.
    if (background == nullptr) {
        GetGameObject()->SetActive(false);
        OnComplete.Raise();
        return;
    }
    auto fade = Engine::Tweens::Fade(background, 0.0f, UndimTime);
    fade.OnComplete([this] {
        GetGameObject()->SetActive(false);
        OnComplete.Raise();
    });
    _backgroundFade = fade;
}

} // namespace UI::Tutorial::UpgradeStats
