#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/tutorial/StatUpgradeButtonTutorial.h"
#include "game/ui/tutorial/TutorialState.h"

#include <vector>

namespace Core::Tutorial {
class TutorialService;
}
namespace UI::Stats {
class StatUpgradeButton;
}

namespace UI::Tutorial {

/// The stat-upgrade tutorial's hint: lifts one stat button at a time above the dimmed menu, with
/// the hand on it. Every upgrade a stat button makes while it runs tells the tutorial service.
/// Past the last button it keeps the last one lifted.
class TutorialUpgradeButtonsState final : public TutorialState {
public:
    void Init(const std::vector<Stats::StatUpgradeButton*>& statUpgradeButtons,
              Core::Tutorial::TutorialService& tutorialService);
    /// Stops telling the tutorial service about upgrades.
    void Dispose();
    /// Lifts the next button.
    void Play() override { SetNextButton(); }
    void SetNextButton();

    [[nodiscard]] int CurrentButtonIndex() const { return _currentButtonIndex; }
    [[nodiscard]] StatUpgradeButtonTutorial* CurrentButton() const { return _currentButton.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<StatUpgradeButtonTutorial>>& Buttons() const {
        return _statUpgradeButtons;
    }
    void SetHand(Engine::Transform* hand) { _hand = hand; }
    [[nodiscard]] Engine::Transform* Hand() const { return _hand.Get(); }

protected:
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    Engine::Ref<Engine::Transform> _hand;
    std::vector<Engine::Ref<StatUpgradeButtonTutorial>> _statUpgradeButtons;
    Engine::Ref<StatUpgradeButtonTutorial> _currentButton;
    int _currentButtonIndex = -1;
    Core::Tutorial::TutorialService* _tutorialService = nullptr;
    Engine::SubscriptionBag _upgrades;
};

} // namespace UI::Tutorial
