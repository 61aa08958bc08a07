/*
 * Adds up the gains in the backpack's count while the step is active and switches the machine to
 * the buying step once they reach the required sum. Entry subscribes to the count and exit drops
 * the subscription, but the totals stay, so entering again resumes earlier progress.
 */
#include "game/shell/tutorial/CollectResourcesState.h"

#include "game/shell/tools/states/DefaultStateMachine.h"
#include "game/shell/tutorial/BuyingItemsState.h"

#include <algorithm>

namespace Core::Tutorial {

CollectResourcesState::CollectResourcesState(Environment::ResourcesBackpack* resourcesBackpack,
                                             int requireResources)
    : _resourcesBackpack(resourcesBackpack), _requireResources(requireResources) {}

void CollectResourcesState::OnEnterState() {
    TutorialState::OnEnterState();
    if (Environment::ResourcesBackpack* backpack = _resourcesBackpack.Get()) {
        _resourcesChanged = backpack->ResourcesCount().OnValueChanged().Subscribe(
            [this](int value) { OnResourcesChanged(value); });
    }
}

void CollectResourcesState::OnExitState() {
    TutorialState::OnExitState();
    _resourcesChanged.Reset();
}

void CollectResourcesState::OnResourcesChanged(int resources) {
    // A drop counts as a gain of 0. With 10 required, counts of 6, 2 and 7 add 6, 0 and 5, leaving
    // 4, 4 and 0 to collect.
    const int increase = std::max(resources - _previousResources, 0);
    // Taken before the sum grows, so the move happens only on the change that crosses the
    // threshold.
    const bool wasShort = _previousMaxResources < _requireResources;
    _previousMaxResources += increase;
    _previousResources = resources;
    const int remaining = std::max(_requireResources - _previousMaxResources, 0);
    // Reaching the sum in one larger gain (an earning bonus) still leads to the buying step.
    if (wasShort && _previousMaxResources >= _requireResources) {
        if (Tools::States::DefaultStateMachine* machine = StateMachine()) {
            machine->GoToState<BuyingItemsState>();
        }
    }
    // Raised after the switch, so on the crossing change listeners hear 0 when the buying step has
    // already been entered.
    RemainingResourcesChanged.Raise(remaining);
}

} // namespace Core::Tutorial
