#pragma once

#include "game/shell/tools/states/Transition.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Tools::States {

class DefaultStateMachine;

/// One state of a DefaultStateMachine, with its transitions in the order they are asked. Derived
/// states override the three hooks; the base's do nothing. The machine that holds the state sets
/// `StateMachine` when it adds it.
class State {
public:
    State() = default;
    State(std::initializer_list<std::shared_ptr<Transition>> transitions) : _transitions(transitions) {}
    explicit State(std::vector<std::shared_ptr<Transition>> transitions)
        : _transitions(std::move(transitions)) {}
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetStateMachine(DefaultStateMachine* stateMachine) { _stateMachine = stateMachine; }

    /// Appends at the end of the list.
    void AddTransition(std::shared_ptr<Transition> transition) {
        _transitions.push_back(std::move(transition));
    }
    /// Removes that very transition; nothing when the state does not have it.
    void RemoveTransition(const std::shared_ptr<Transition>& transition);

    /// The target of the first permitted transition (those after it are not asked), or null.
    [[nodiscard]] State* TryToNextState() const;
    /// Sets IsActive, then OnEnterState.
    void EnterState();
    /// Clears IsActive, then OnExitState.
    void ExitState();
    void UpdateState() { OnUpdateState(); }
    /// Asks the machine to go to the first transition's target without asking its permission
    /// (the machine's own conditions still apply); nothing without transitions or a machine.
    void ToNextStateImmediate();
    /// The same as ExitState.
    virtual void Dispose();

protected:
    [[nodiscard]] DefaultStateMachine* StateMachine() const { return _stateMachine; }

    virtual void OnEnterState() {}
    virtual void OnExitState() {}
    virtual void OnUpdateState() {}

private:
    friend class DefaultStateMachine;

    bool _isActive = false;
    DefaultStateMachine* _stateMachine = nullptr;
    std::vector<std::shared_ptr<Transition>> _transitions;
};

} // namespace Tools::States
