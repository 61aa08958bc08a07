#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/shell/tutorial/TutorialState.h"

namespace Core::Tutorial {

/// The step in which the player collects the first money. Only gains count, so paying on a buy
/// point does not undo progress; once the gains reach the required sum the tutorial moves on to
/// buying an item.
class CollectResourcesState final : public TutorialState {
public:
    CollectResourcesState(Environment::ResourcesBackpack* resourcesBackpack, int requireResources);

    /// The money still to collect after each change of the backpack's count, never below 0.
    Engine::Event<int> RemainingResourcesChanged;

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnResourcesChanged(int resources);

    Engine::Ref<Environment::ResourcesBackpack> _resourcesBackpack;
    int _requireResources;
    int _previousMaxResources = 0;
    int _previousResources = 0;
    Engine::Subscription _resourcesChanged;
};

} // namespace Core::Tutorial
