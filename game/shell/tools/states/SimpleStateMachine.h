#pragma once

#include "engine/core/TypeName.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace Tools::States {

/// A state of a SimpleStateMachine that can be left.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

/// A state entered without arguments.
class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

/// A state entered with a payload.
template <class TPayload>
class IPayloadedState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

/// A state with a per-step update; the base machine never calls it, a derived machine may.
class IUpdatableState {
public:
    virtual ~IUpdatableState() = default;
    virtual void Update() = 0;
};

/// A machine of one state object per state class, entered by class. The derived machine's
/// constructor registers its states (AddState). Entering exits the active state first; the new
/// state is already the active one while its Enter runs. Entering the active class exits and
/// enters it again.
class SimpleStateMachine {
public:
    virtual ~SimpleStateMachine() = default;

    template <class TState>
    void Enter() {
        ChangeState<TState>()->Enter();
    }
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        ChangeState<TState>()->Enter(std::move(payload));
    }

protected:
    SimpleStateMachine() = default;

    /// Registers `state` under its own class; a second state of that class replaces the first.
    template <class TState>
    TState* AddState(std::unique_ptr<TState> state) {
        TState* raw = state.get();
        _states[std::type_index(typeid(*raw))] = std::move(state);
        return raw;
    }
    [[nodiscard]] IExitableState* ActiveState() const { return _activeState; }

private:
    // Throws std::logic_error for a class the machine did not register; the active state has been
    // exited by then and stays recorded.
    template <class TState>
    TState* ChangeState() {
        if (_activeState != nullptr) {
            _activeState->Exit();
        }
        TState* state = GetState<TState>();
        _activeState = state;
        return state;
    }
    template <class TState>
    TState* GetState() {
        auto found = _states.find(std::type_index(typeid(TState)));
        if (found == _states.end()) {
            throw std::logic_error("The state machine has no state " + Engine::TypeName<TState>());
        }
        return static_cast<TState*>(found->second.get());
    }

    std::map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

} // namespace Tools::States
