#pragma once

#include "game/shell/tools/states/State.h"

#include <initializer_list>
#include <vector>

namespace Tools::States {

/// A machine that moves on along its active state's transitions. The owner calls Update at its own
/// rhythm; the first permitted transition of the active state activates its target. The owner keeps
/// the states alive (the machine holds plain pointers).
///
/// Activating a state exits the active one (IsActive cleared, OnExitState), enters the new one
/// (IsActive set, OnEnterState), and only then records it as active: while the new state's
/// OnEnterState runs, the machine still reports the old one, so a handler that asks the machine to
/// move on from there is overridden when the outer activation records its own state. Activating the
/// active state exits and enters it again.
class DefaultStateMachine {
public:
    /// Adds the states in order (a state given twice is held twice), then enters `startState`, held
    /// or not, and starts working.
    DefaultStateMachine(std::initializer_list<State*> states, State* startState);
    DefaultStateMachine(std::vector<State*> states, State* startState);
    virtual ~DefaultStateMachine() = default;
    DefaultStateMachine(const DefaultStateMachine&) = delete;
    DefaultStateMachine& operator=(const DefaultStateMachine&) = delete;

    [[nodiscard]] bool IsWorking() const { return _isWorking; }
    [[nodiscard]] State* ActiveState() const { return _activeState; }

    /// Activates `state` while working and only when the machine holds it.
    void GoToState(State* state);
    /// Activates, in list order, every held state of class TState (or derived); the last stays active.
    template <class TState>
    void GoToState() {
        if (!_isWorking) {
            return;
        }
        for (State* state : std::vector<State*>(_states)) {
            if (dynamic_cast<TState*>(state) != nullptr) {
                SetActiveState(state);
            }
        }
    }
    /// Forgets the state: it is not exited and the active state does not change.
    void RemoveState(State* state);
    /// While working: the active state's update, then the target of its first permitted transition,
    /// held or not. A state activated here gets its first update in the next Update.
    void Update();
    /// Stops working and exits the active state, which stays recorded as active.
    void StopMachine();
    /// Works again; the active state is not entered again, so the next activation exits it a
    /// second time.
    void ContinueMachine() { _isWorking = true; }
    /// Forces the active state's first transition (State::ToNextStateImmediate). True whenever
    /// there is an active state, even when nothing moved.
    bool TryToNextState();
    /// Exits every held state in list order, entered or not, forgets the active one and stops. The
    /// states' own Dispose is not called.
    virtual void Dispose();

private:
    void AddState(State* state);
    void SetActiveState(State* state);

    bool _isWorking = false;
    std::vector<State*> _states;
    State* _activeState = nullptr;
};

} // namespace Tools::States
