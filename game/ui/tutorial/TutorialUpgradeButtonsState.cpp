/*
 * Prepares a lift component on each stat button, then steps through them one per SetNextButton
 * call while Update keeps the hand in place. Stepping and reporting are separate: an upgrade just
 * notifies the service, and nothing here advances by itself. Init must precede the first step.
 */
#include "game/ui/tutorial/TutorialUpgradeButtonsState.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/entities/UpgradableStat.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/ui/stats/StatUpgradeButton.h"

namespace UI::Tutorial {

void TutorialUpgradeButtonsState::Init(const std::vector<Stats::StatUpgradeButton*>& statUpgradeButtons,
                                       Core::Tutorial::TutorialService& tutorialService) {
    // Clears earlier subscriptions, so a second Init does not report each upgrade twice.
    Dispose();
    _tutorialService = &tutorialService;
    _statUpgradeButtons.clear();
    for (Stats::StatUpgradeButton* button : statUpgradeButtons) {
        // Null entries are left out, so the current index counts lifted buttons and can differ
        // from the position in the given list.
        if (button == nullptr) {
            continue;
        }
        auto* lift = button->GetGameObject()->GetComponent<StatUpgradeButtonTutorial>();
        if (lift == nullptr) {
            lift = button->GetGameObject()->AddComponent<StatUpgradeButtonTutorial>();
        }
        lift->Init();
        _statUpgradeButtons.emplace_back(lift);
        // An upgrade that went through, not any tap: a tap the wallet cannot pay moves nothing on.
        if (const auto& stat = button->Stat()) {
            _upgrades += stat->LevelUpgraded().Subscribe([this](Core::Entities::UpgradableStat&) {
                if (_tutorialService != nullptr) {
                    _tutorialService->OnStatUpgrade();
                }
            });
        }
    }
    _currentButton = nullptr;
    // One before the start, so the first step lands on index 0.
    _currentButtonIndex = -1;
}

void TutorialUpgradeButtonsState::Dispose() {
    _upgrades.Clear();
}

void TutorialUpgradeButtonsState::SetNextButton() {
    // With three buttons, index 2 gives 3 >= 3 and stops; an empty list gives 0 >= 0 at once. The
    // cast keeps the comparison signed.
    if (_currentButtonIndex + 1 >= static_cast<int>(_statUpgradeButtons.size())) {
        return;
    }
    if (StatUpgradeButtonTutorial* current = _currentButton.Get()) {
        current->Hide();
    }
    ++_currentButtonIndex;
    _currentButton = _statUpgradeButtons[static_cast<size_t>(_currentButtonIndex)].Get();
    if (StatUpgradeButtonTutorial* current = _currentButton.Get()) {
        current->Show();
    }
}

// The position is copied every frame, so the hand stays on a button that moves with its layout or
// an animation.
void TutorialUpgradeButtonsState::Update() {
    Engine::Transform* hand = _hand.Get();
    StatUpgradeButtonTutorial* current = _currentButton.Get();
    if (hand != nullptr && current != nullptr) {
        hand->SetPosition(current->HandTransform()->Position());
    }
}

} // namespace UI::Tutorial
