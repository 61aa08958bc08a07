/*
 * Registers the win panel's states up front, so that Enter can pick them by type. ExitState gets
 * the panel but no machine, because it enters no further state.
 */
#include "game/ui/reward/AfterLevelRewardStateMachine.h"

#include "game/ui/reward/AfterLevelRewardStates.h"

#include <memory>

namespace UI::Reward {

AfterLevelRewardStateMachine::AfterLevelRewardStateMachine(AfterLevelRewardPanel& panel) {
    AddState(std::make_unique<BootstrapState>(*this, panel));
    AddState(std::make_unique<MoneyRewardState>(*this, panel));
    AddState(std::make_unique<ExitLevelRewardState>());
    AddState(std::make_unique<LeaderboardState>(*this, panel));
    AddState(std::make_unique<ExitState>(panel));
}

} // namespace UI::Reward
