/*
 * Runs states and the machine that switches between them. Each Update lets the active state work,
 * asks its transitions in order and activates the first permitted target; a forced move instead
 * takes the first transition and goes back through the machine's GoToState. Activations end in
 * SetActiveState, which pairs the exit of the old state with the entry of the new one. State and
 * machine point at each other without owning, so both must outlive their use.
 */
#include "game/shell/tools/states/DefaultStateMachine.h"
#include "game/shell/tools/states/State.h"

#include <algorithm>

namespace Tools::States {

// Compares pointers, not contents, and removes one occurrence: a transition added twice is still
// asked once afterwards.
void State::RemoveTransition(const std::shared_ptr<Transition>& transition) {
    auto found = std::find(_transitions.begin(), _transitions.end(), transition);
    if (found != _transitions.end()) {
        _transitions.erase(found);
    }
}

State* State::TryToNextState() const {
    for (const std::shared_ptr<Transition>& transition : _transitions) {
        if (transition->CanTransit()) {
            return transition->TargetState();
        }
    }
    return nullptr;
}

void State::EnterState() {
    _isActive = true;
    OnEnterState();
}

void State::ExitState() {
    _isActive = false;
    OnExitState();
}

void State::ToNextStateImmediate() {
    if (!_transitions.empty() && _stateMachine != nullptr) {
        _stateMachine->GoToState(_transitions.front()->TargetState());
    }
}

void State::Dispose() {
    ExitState();
}

DefaultStateMachine::DefaultStateMachine(std::initializer_list<State*> states, State* startState)
    : DefaultStateMachine(std::vector<State*>(states), startState) {}

// The start state must not be null, since it is entered without a check. The machine counts as
// working only after that entry, so a GoToState call made from the start state's own OnEnterState
// is ignored.
DefaultStateMachine::DefaultStateMachine(std::vector<State*> states, State* startState) {
    for (State* state : states) {
        AddState(state);
    }
    SetActiveState(startState);
    _isWorking = true;
}

void DefaultStateMachine::AddState(State* state) {
    _states.push_back(state);
    state->SetStateMachine(this);
}

void DefaultStateMachine::SetActiveState(State* state) {
    if (_activeState != nullptr) {
        _activeState->ExitState();
    }
    state->EnterState();
    _activeState = state;
}

void DefaultStateMachine::GoToState(State* state) {
    if (_isWorking && std::find(_states.begin(), _states.end(), state) != _states.end()) {
        SetActiveState(state);
    }
}

void DefaultStateMachine::RemoveState(State* state) {
    auto found = std::find(_states.begin(), _states.end(), state);
    if (found != _states.end()) {
        _states.erase(found);
    }
}

void DefaultStateMachine::Update() {
    if (!_isWorking || _activeState == nullptr) {
        return;
    }
    _activeState->UpdateState();
    // The active state is read again here because its update may itself have switched the machine;
    // the transitions asked are then those of the new state.
    if (State* next = _activeState->TryToNextState()) {
        SetActiveState(next);
    }
}

void DefaultStateMachine::StopMachine() {
    // Cleared before the exit, so an exit handler that calls GoToState cannot start another state.
    _isWorking = false;
    if (_activeState != nullptr) {
        _activeState->ExitState();
    }
}

bool DefaultStateMachine::TryToNextState() {
    if (_activeState == nullptr) {
        return false;
    }
    _activeState->ToNextStateImmediate();
    return true;
}

void DefaultStateMachine::Dispose() {
    // Iterates over a copy, so an exit handler may call RemoveState without invalidating the loop.
    for (State* state : std::vector<State*>(_states)) {
        state->ExitState();
        _activeState = nullptr;
    }
    _activeState = nullptr;
    _isWorking = false;
}

} // namespace Tools::States
