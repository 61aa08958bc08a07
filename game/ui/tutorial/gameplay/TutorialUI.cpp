/*
 * Builds the gameplay tutorial overlay in code and shows one hint at a time in answer to the
 * tutorial service's events. Create assembles the inactive tree, Init connects the events and
 * StartTutorial activates it with the drag hint. From then on each event leads to ChangeState, at
 * once or through a delayed call kept in a list. DisableTutorial and OnDestroy kill those calls,
 * so no late step reaches a closed overlay.
 */
#include "game/ui/tutorial/gameplay/TutorialUI.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/tutorial/TutorialOverlayBuilder.h"
#include "game/ui/tutorial/TutorialTexts.h"

namespace UI::Tutorial::GamePlay {

namespace {

// Seconds the finished hint stays up before the next one; this leaves room for the tick's 0.35 s
// pop.
constexpr float StepDelay = 1.0f;
const Engine::Color HintBack(0.08f, 0.1f, 0.16f, 0.85f);

/// A card in the middle of the screen with its caption and its tick; it flies to `endPoint`.
template <class TState>
TState* FlyingHint(Engine::Transform* parent, const std::string& name, const std::string& caption,
                   Engine::Transform* endPoint) {
    Engine::GameObject* group = TutorialOverlayBuilder::Stretched(parent, name);
    auto* state = group->AddComponent<TState>();
    Engine::Image* card = TutorialOverlayBuilder::AddImage(group->GetTransform(), "Card", {0.5f, 0.62f},
                                                           {860, 300}, HintBack, "PanelBackground");
    TutorialOverlayBuilder::AddText(card->GetTransform(), "Caption", {0.5f, 0.3f}, {800, 110}, 52,
                                    Engine::Color::White())
        ->SetText(caption);
    // The tick is a child of the card, so it flies and shrinks with it.
    Engine::Image* tick = TutorialOverlayBuilder::AddImage(card->GetTransform(), "Tick", {0.93f, 0.9f},
                                                           {120, 120}, Engine::Color::White(), "Star");
    // The card is what flies, not the full-screen group; at 0.6 its 860 by 300 ends up looking 516
    // by 180.
    state->SetViews(card->GetTransform(), endPoint, tick->GetTransform(), 0.6f);
    return state;
}

} // namespace

TutorialUI* TutorialUI::Create(Engine::Transform* parent, const TutorialTexts& texts) {
    Engine::GameObject* root = TutorialOverlayBuilder::Stretched(parent, "TutorialUI");
    Engine::Transform* rootTransform = root->GetTransform();

    // The drag hint: a fingertip circling where the stick is touched, over its caption.
    Engine::GameObject* dragGroup = TutorialOverlayBuilder::Stretched(rootTransform, "DragState");
    auto* drag = dragGroup->AddComponent<TutorialDragState>();
    TutorialOverlayBuilder::AddText(dragGroup->GetTransform(), "Caption", {0.5f, 0.36f}, {900, 120}, 64,
                                    Engine::Color::White())
        ->SetText(texts.Drag());
    Engine::GameObject* pathRoot =
        TutorialOverlayBuilder::Group(dragGroup->GetTransform(), "Path", {0.5f, 0.2f}, {10, 10});
    std::vector<Engine::Transform*> points;
    // The last point repeats the first, so the endless loop restarts without a jump. Each of the
    // four legs is about 250.6 long, which gives each a quarter of the 2.5 s, or 0.625 s.
    const Engine::Vector2 loop[] = {{-220, 0}, {0, 120}, {220, 0}, {0, -120}, {-220, 0}};
    for (size_t i = 0; i < std::size(loop); ++i) {
        Engine::GameObject* point = TutorialOverlayBuilder::Group(
            pathRoot->GetTransform(), "Point" + std::to_string(i), {0.5f, 0.5f}, {1, 1});
        Engine::RectTransform::Of(point)->SetAnchoredPosition(loop[i]);
        points.push_back(point->GetTransform());
    }
    // The hand is a sibling of the points because the drag state copies their local positions onto
    // it; under another parent the same numbers would mean another place.
    Engine::Image* ring =
        TutorialOverlayBuilder::AddImage(pathRoot->GetTransform(), "Hand", {0.5f, 0.5f}, {150, 150},
                                         Engine::Color(1, 1, 1, 0.9f), "JoystickRing");
    TutorialOverlayBuilder::AddImage(ring->GetTransform(), "Tip", {0.5f, 0.5f}, {80, 80},
                                     Engine::Color::White(), "Disc");
    // The disc is a child of the ring, so moving the ring carries both.
    drag->SetPath(points, ring->GetTransform());

    // Where the money and item hints settle: under the timer, at the left.
    Engine::GameObject* corner =
        TutorialOverlayBuilder::Group(rootTransform, "HintCorner", {0.5f, 0.735f}, {10, 10});

    auto* money = FlyingHint<TutorialCollectMoneyState>(rootTransform, "CollectMoneyState",
                                                        texts.CollectMoney(), corner->GetTransform());
    // Root returns the card given to SetViews, so what is added under it travels with the hint.
    Engine::Transform* moneyCard = money->Root();
    money->SetText(TutorialOverlayBuilder::AddText(moneyCard, "Remaining", {0.5f, 0.68f}, {800, 130}, 92,
                                                   Engine::Color::White()));
    // Fills in the starting amount before the service reports any change. The label has to be set
    // first, or this call would have no text to write to.
    money->OnRemainingResourcesChanged(Core::Tutorial::TutorialService::RequireResources);

    auto* items = FlyingHint<TutorialCollectStatsState>(rootTransform, "CollectStatsState",
                                                        texts.CollectItems(), corner->GetTransform());
    TutorialOverlayBuilder::AddImage(items->Root(), "Icon", {0.5f, 0.68f}, {120, 120}, Engine::Color::White(),
                                     "ArrowUp");

    Engine::GameObject* prepareGroup =
        TutorialOverlayBuilder::Stretched(rootTransform, "PrepareForBossState");
    auto* prepare = prepareGroup->AddComponent<TutorialPrepareForBossState>();
    Engine::Image* prepareCard = TutorialOverlayBuilder::AddImage(
        prepareGroup->GetTransform(), "Card", {0.5f, 0.62f}, {860, 200}, HintBack, "PanelBackground");
    TutorialOverlayBuilder::AddText(prepareCard->GetTransform(), "Caption", {0.5f, 0.5f}, {820, 160}, 64,
                                    Engine::Color(1.0f, 0.84f, 0.0f))
        ->SetText(texts.PrepareForFight());

    // The component is added last, once the four states it refers to exist.
    auto* overlay = root->AddComponent<TutorialUI>();
    overlay->SetStates(drag, money, items, prepare);
    // The overlay stays inactive until StartTutorial.
    root->SetActive(false);
    return overlay;
}

void TutorialUI::SetStates(TutorialDragState* drag, TutorialCollectMoneyState* collectMoney,
                           TutorialCollectStatsState* collectStats, TutorialPrepareForBossState* prepare) {
    _dragState = drag;
    _collectMoneyState = collectMoney;
    _collectStatsState = collectStats;
    _prepareForBossState = prepare;
}

// The service is referenced, not owned. Each handler captures this overlay, so the subscriptions
// have to end with it, which OnDestroy sees to. The timer callback is handed on to the boss hint
// and is dropped if there is none.
void TutorialUI::Init(Core::Tutorial::TutorialService& tutorialService, std::function<void()> timerShow) {
    _tutorialService = &tutorialService;
    if (TutorialPrepareForBossState* prepare = _prepareForBossState.Get()) {
        prepare->Init(std::move(timerShow));
    }
    // Without this, a second Init would make each event change the state twice.
    _serviceEvents.Clear();
    _serviceEvents += tutorialService.OnDragPointerShow.Subscribe([this] { StartDragAnimation(); });
    _serviceEvents +=
        tutorialService.OnCollectResourcesShow.Subscribe([this] { StartCollectResourcesState(); });
    _serviceEvents += tutorialService.OnBuyItemShow.Subscribe([this] { StartCollectEquipmentsState(); });
    _serviceEvents +=
        tutorialService.OnPrepareBossFightShow.Subscribe([this] { StartPrepareToBossFightState(); });
    _serviceEvents += tutorialService.OnRemainingResourcesChanged.Subscribe(
        [this](int remaining) { RemainingResourcesChangedHandle(remaining); });
}

void TutorialUI::OnDestroy() {
    _serviceEvents.Clear();
    for (Engine::Sequence& pending : _pending) {
        pending.Kill();
    }
    _pending.clear();
}

// Also works after DisableTutorial, since that leaves the subscriptions and the built hints in
// place.
void TutorialUI::StartTutorial() {
    GetGameObject()->SetActive(true);
    StartDragAnimation();
}

void TutorialUI::DisableTutorial() {
    for (Engine::Sequence& pending : _pending) {
        pending.Kill();
    }
    // Killed calls are dropped so that a restarted tutorial begins with an empty list.
    _pending.clear();
    // Forgetting the hint keeps the next start from fading out one left over from the previous
    // run.
    _currentState = nullptr;
    GetGameObject()->SetActive(false);
}

// Fades the old hint out while the new one fades in. Passing the current hint again restarts it,
// since Show kills the fade that Hide has just begun. A null state leaves nothing shown.
void TutorialUI::ChangeState(TutorialState* state) {
    if (TutorialState* current = _currentState.Get()) {
        current->Hide();
    }
    _currentState = state;
    if (state != nullptr) {
        state->Show();
        state->Play();
    }
}

void TutorialUI::StartDragAnimation() {
    Engine::Debug::Log("SetDragAnimation");
    ChangeState(_dragState.Get());
}

void TutorialUI::StartCollectResourcesState() {
    ChangeState(_collectMoneyState.Get());
}

// The money hint stays current during the delay, so its tick can be seen before the item hint
// replaces it.
void TutorialUI::StartCollectEquipmentsState() {
    After(StepDelay, [this] { ChangeState(_collectStatsState.Get()); });
}

void TutorialUI::StartPrepareToBossFightState() {
    // The tick starts at once and the change of hint waits, so the player sees the purchase
    // acknowledged.
    if (TutorialCollectStatsState* items = _collectStatsState.Get()) {
        items->Complete();
    }
    After(StepDelay, [this] { ChangeState(_prepareForBossState.Get()); });
}

// Passed on whichever hint is current, so the money text is up to date even while hidden.
void TutorialUI::RemainingResourcesChangedHandle(int remaining) {
    if (TutorialCollectMoneyState* money = _collectMoneyState.Get()) {
        money->OnRemainingResourcesChanged(remaining);
    }
}

// Runs a step later and keeps a handle to it, which is what lets DisableTutorial and OnDestroy
// cancel it.
void TutorialUI::After(float seconds, std::function<void()> step) {
    // Finished calls are removed here, at the next request, so the list does not grow with each
    // step.
    std::erase_if(_pending, [](const Engine::Sequence& pending) { return !pending.IsActive(); });
    Engine::Sequence pending = Engine::Tweens::DelayedCall(seconds, std::move(step));
    pending.SetTarget(this);
    _pending.push_back(pending);
}

} // namespace UI::Tutorial::GamePlay
