#pragma once

#include "game/shell/tools/states/SimpleStateMachine.h"

namespace Core::Entities::Enemies {

class AIMovementStateMachine;

/// Base of the AI rival's equipping states: entering, leaving and the per-step update do nothing
/// unless a state says otherwise.
class AIMovementStateBase : public Tools::States::IState, public Tools::States::IUpdatableState {
public:
    explicit AIMovementStateBase(AIMovementStateMachine& stateMachine) : StateMachine(&stateMachine) {}

    void Enter() override {}
    void Exit() override {}
    void Update() override {}

protected:
    AIMovementStateMachine* StateMachine;
};

} // namespace Core::Entities::Enemies
