#pragma once

#include "game/shell/tools/states/SimpleStateMachine.h"

namespace UI::Reward {

class AfterLevelRewardPanel;

/// The win panel's steps: BootstrapState, MoneyRewardState, ExitLevelRewardState (only after a
/// watched ad), LeaderboardState, ExitState. Owned by the panel, so it ends with it.
class AfterLevelRewardStateMachine final : public Tools::States::SimpleStateMachine {
public:
    explicit AfterLevelRewardStateMachine(AfterLevelRewardPanel& panel);

    /// The state now entered, or null before the first.
    template <class TState>
    [[nodiscard]] bool IsIn() const {
        return dynamic_cast<const TState*>(ActiveState()) != nullptr;
    }
};

} // namespace UI::Reward
