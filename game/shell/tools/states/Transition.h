#pragma once

namespace Tools::States {

class State;

/// A way out of a state towards `TargetState`, taken when the permission says so. The target is
/// not owned: the machine's owner keeps its states alive as long as their transitions.
class Transition {
public:
    explicit Transition(State* targetState) : _targetState(targetState) {}
    virtual ~Transition() = default;

    [[nodiscard]] State* TargetState() const { return _targetState; }
    [[nodiscard]] bool CanTransit() const { return GetTransitPermission(); }

protected:
    [[nodiscard]] virtual bool GetTransitPermission() const = 0;

private:
    State* _targetState;
};

/// Always permits.
class TrueTransition final : public Transition {
public:
    using Transition::Transition;

protected:
    [[nodiscard]] bool GetTransitPermission() const override { return true; }
};

/// Never permits: followed only when the owner forces the state on (State::ToNextStateImmediate).
class FalseTransition final : public Transition {
public:
    using Transition::Transition;

protected:
    [[nodiscard]] bool GetTransitPermission() const override { return false; }
};

} // namespace Tools::States
