#pragma once

#include "engine/core/Event.h"
#include "game/shell/tools/states/SimpleStateMachine.h"

#include <string>

namespace UI::Reward {

class AfterLevelRewardPanel;
class AfterLevelRewardStateMachine;

/// The steps of the win panel, one state each. The panel owns the machine and its states, so a
/// state's panel outlives it; callbacks that can outlast the panel hold a Ref to it.

/// Sets up the views (gift, base reward, wallet, hidden buttons, money screen at scale 0), then
/// goes on to MoneyRewardState.
class BootstrapState final : public Tools::States::IState {
public:
    BootstrapState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel);
    void Enter() override;
    void Exit() override {}

private:
    AfterLevelRewardStateMachine& _machine;
    AfterLevelRewardPanel& _panel;
};

/// The money screen pops in, its claim and skip buttons fade in when it has, and the claim button
/// offers the multiplier ad. Leaving the state drops the claim button's ad handling.
class MoneyRewardState final : public Tools::States::IState {
public:
    MoneyRewardState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel);
    void Enter() override;
    void Exit() override;
    /// The ad was watched to the end.
    void AdsReward();

private:
    AfterLevelRewardStateMachine& _machine;
    AfterLevelRewardPanel& _panel;
};

/// The multiplied reward is counting up and the coins fly; nothing to do here.
class ExitLevelRewardState final : public Tools::States::IState {
public:
    void Enter() override {}
    void Exit() override {}
};

/// The money screen hides and the league table opens; only the unload of "LeaderBoard" goes on.
class LeaderboardState final : public Tools::States::IState {
public:
    LeaderboardState(AfterLevelRewardStateMachine& machine, AfterLevelRewardPanel& panel);
    void Enter() override;
    void Exit() override { _unloaded.Reset(); }

private:
    void OnSceneUnloaded(const std::string& name);

    AfterLevelRewardStateMachine& _machine;
    AfterLevelRewardPanel& _panel;
    Engine::Subscription _unloaded;
};

/// The menu interstitial; its continuation (run once, whether an ad showed or not) hides the panel.
class ExitState final : public Tools::States::IState {
public:
    explicit ExitState(AfterLevelRewardPanel& panel);
    void Enter() override;
    void Exit() override {}

private:
    AfterLevelRewardPanel& _panel;
};

} // namespace UI::Reward
