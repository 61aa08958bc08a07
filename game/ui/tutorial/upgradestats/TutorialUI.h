#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/tutorial/TutorialUpgradeButtonsState.h"

#include <vector>

namespace Core::Tutorial {
class TutorialService;
}
namespace UI::Tutorial {
class TutorialTexts;
}

namespace UI::Tutorial::UpgradeStats {

/// The menu's stat-upgrade tutorial: dims the menu (to 0.92 over 0.5 s), lifts the first stat
/// button above the dimming with a hand on it, the next one at each of the service's next-stat
/// steps, and at its end stops following the upgrades, fades the dimming out (0.35 s), hides and
/// raises OnComplete. The dimming lets touches through, so the stick still starts the stage.
class TutorialUI final : public Engine::Component {
public:
    Engine::Event<> OnComplete;

    /// Builds the overlay, hidden and clear, under `parent` (the menu's group, over its items).
    static TutorialUI* Create(Engine::Transform* parent, const TutorialTexts& texts);

    void Init(Core::Tutorial::TutorialService& tutorialService,
              const std::vector<Stats::StatUpgradeButton*>& statUpgradeButtons);
    void StartTutorial();
    void ShowNextStat();
    void CompleteTutorial();
    /// Fades the dimming out, then hides and raises OnComplete.
    void DisableTutorial();

    [[nodiscard]] TutorialUpgradeButtonsState* ButtonsState() const { return _upgradeButtonsState.Get(); }
    [[nodiscard]] Engine::Image* Background() const { return _background.Get(); }

    // Authoring.
    void SetViews(TutorialUpgradeButtonsState* buttons, Engine::Image* background);

protected:
    void OnDestroy() override;

private:
    Engine::Ref<TutorialUpgradeButtonsState> _upgradeButtonsState;
    Engine::Ref<Engine::Image> _background;
    Core::Tutorial::TutorialService* _tutorialService = nullptr;
    Engine::SubscriptionBag _serviceEvents;
    Engine::Tween _backgroundFade;
};

} // namespace UI::Tutorial::UpgradeStats
