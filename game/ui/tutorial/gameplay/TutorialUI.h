#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/ui/tutorial/TutorialCollectMoneyState.h"
#include "game/ui/tutorial/TutorialCollectStatsState.h"
#include "game/ui/tutorial/TutorialDragState.h"
#include "game/ui/tutorial/TutorialPrepareForBossState.h"

#include <functional>
#include <vector>

namespace Core::Tutorial {
class TutorialService;
}

namespace UI::Tutorial {
class TutorialTexts;
}

namespace UI::Tutorial::GamePlay {

/// The stage's tutorial hints, following the tutorial service: a hand dragging along a path,
/// "collect" with the money still missing, "buy an item" (1 s after the service asks), and "get
/// ready" (1 s after the item's tick), which hides itself and then shows the stage's timer. One
/// hint shows at a time; a repeated step starts its hint again. Hidden until StartTutorial.
class TutorialUI final : public Engine::Component {
public:
    /// Builds the overlay, hidden, under `parent` (the stage HUD's group).
    static TutorialUI* Create(Engine::Transform* parent, const TutorialTexts& texts);

    /// Follows `tutorialService`'s steps; `timerShow` runs when the last hint has gone.
    void Init(Core::Tutorial::TutorialService& tutorialService, std::function<void()> timerShow);
    /// Shows the overlay with the drag hint.
    void StartTutorial();
    /// Hides the overlay and drops the hints' pending steps.
    void DisableTutorial();
    /// Hides the current hint, if any, and shows and plays `state`.
    void ChangeState(TutorialState* state);

    void StartDragAnimation();
    void StartCollectResourcesState();
    void StartCollectEquipmentsState();
    void StartPrepareToBossFightState();
    void RemainingResourcesChangedHandle(int remaining);

    [[nodiscard]] TutorialState* CurrentState() const { return _currentState.Get(); }
    [[nodiscard]] TutorialDragState* DragState() const { return _dragState.Get(); }
    [[nodiscard]] TutorialCollectMoneyState* CollectMoneyState() const { return _collectMoneyState.Get(); }
    [[nodiscard]] TutorialCollectStatsState* CollectStatsState() const { return _collectStatsState.Get(); }
    [[nodiscard]] TutorialPrepareForBossState* PrepareForBossState() const {
        return _prepareForBossState.Get();
    }

    // Authoring.
    void SetStates(TutorialDragState* drag, TutorialCollectMoneyState* collectMoney,
                   TutorialCollectStatsState* collectStats, TutorialPrepareForBossState* prepare);

protected:
    void OnDestroy() override;

private:
    /// Runs `step` after a second of game time, unless the overlay goes first.
    void After(float seconds, std::function<void()> step);

    Engine::Ref<TutorialDragState> _dragState;
    Engine::Ref<TutorialCollectMoneyState> _collectMoneyState;
    Engine::Ref<TutorialCollectStatsState> _collectStatsState;
    Engine::Ref<TutorialPrepareForBossState> _prepareForBossState;
    Core::Tutorial::TutorialService* _tutorialService = nullptr;
    Engine::Ref<TutorialState> _currentState;
    Engine::SubscriptionBag _serviceEvents;
    std::vector<Engine::Sequence> _pending;
};

} // namespace UI::Tutorial::GamePlay
