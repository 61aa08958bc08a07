/*
 * Checks two state machines by recording enter, exit and update calls as text and comparing whole
 * sequences. DefaultStateMachine works on state objects held by the test and moves by transitions,
 * by pointer or by class. SimpleStateMachine owns its states, selects them by class and can pass a
 * value to Enter. The sequences pin the order of calls, including exits that happen twice or
 * without an earlier enter.
 */
#include "game/shell/tools/states/DefaultStateMachine.h"
#include "game/shell/tools/states/SimpleStateMachine.h"
#include "game/shell/tools/states/State.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Tools::States;

namespace {

// Writes its name and event to a log it holds by reference, so the log must outlive it. The
// optional onEnter runs after the entry is written, letting a test change state from inside an
// enter call.
class Recorded : public State {
public:
    Recorded(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    std::function<void()> onEnter;
    DefaultStateMachine* Machine() const { return StateMachine(); }

protected:
    void OnEnterState() override {
        _log.push_back(_name + ".enter");
        if (onEnter) {
            onEnter();
        }
    }
    void OnExitState() override { _log.push_back(_name + ".exit"); }
    void OnUpdateState() override { _log.push_back(_name + ".update"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// A class of its own, so that GoToState<Special>() matches these states and passes over plain
// Recorded ones.
class Special : public Recorded {
public:
    using Recorded::Recorded;
};

class DefaultStateMachineTest : public ::testing::Test {
protected:
    // Declared before the states because they keep a reference to it; members are destroyed in
    // reverse order.
    std::vector<std::string> log;
    Recorded a{"A", log};
    Recorded b{"B", log};
    Recorded c{"C", log};
    Recorded outside{"X", log};
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(DefaultStateMachineTest, CreationEntersTheStartStateOnceAndWorks) {
    DefaultStateMachine machine({&a, &b}, &a);
    EXPECT_EQ(log, Log{"A.enter"});
    EXPECT_TRUE(machine.IsWorking());
    EXPECT_TRUE(a.IsActive());
    EXPECT_EQ(a.Machine(), &machine);
    EXPECT_EQ(b.Machine(), &machine);
}

TEST_F(DefaultStateMachineTest, UpdateTakesTheFirstPermittedTransitionButTheForcedStepTakesTheFirstOfAll) {
    a.AddTransition(std::make_shared<FalseTransition>(&b));
    a.AddTransition(std::make_shared<TrueTransition>(&c));
    {
        DefaultStateMachine machine({&a, &b, &c}, &a);
        // Update first updates A, then asks its transitions in order: the one to B refuses, so C
        // is entered.
        machine.Update();
        EXPECT_EQ(machine.ActiveState(), &c);
        EXPECT_EQ(log, (Log{"A.enter", "A.update", "A.exit", "C.enter"}));
    }
    log.clear();
    DefaultStateMachine machine({&a, &b, &c}, &a);
    // The forced step does not ask for permission and takes the first transition, to B, although
    // it would refuse.
    EXPECT_TRUE(machine.TryToNextState());
    EXPECT_EQ(machine.ActiveState(), &b);
    EXPECT_EQ(log, (Log{"A.enter", "A.exit", "B.enter"}));
}

TEST_F(DefaultStateMachineTest, AStateActivatedByUpdateIsFirstUpdatedInTheNextUpdate) {
    a.AddTransition(std::make_shared<TrueTransition>(&b));
    DefaultStateMachine machine({&a, &b}, &a);
    machine.Update();
    machine.Update();
    // B's update is missing from the first call, because Update has already updated A before it
    // makes the move.
    EXPECT_EQ(log, (Log{"A.enter", "A.update", "A.exit", "B.enter", "B.update"}));
}

TEST_F(DefaultStateMachineTest, AStoppedMachineDoesNothingAndContinuingExitsTheOldStateASecondTime) {
    a.AddTransition(std::make_shared<TrueTransition>(&b));
    DefaultStateMachine machine({&a, &b}, &a);
    // Stopping exits A and makes it inactive, yet A remains the recorded active state.
    machine.StopMachine();
    machine.Update();
    machine.GoToState(&b);
    EXPECT_TRUE(machine.TryToNextState()) << "true even when nothing moved";
    EXPECT_EQ(machine.ActiveState(), &a);
    EXPECT_FALSE(a.IsActive());
    // Continuing does not enter A again. The next move still exits the recorded state, which gives
    // the second A.exit.
    machine.ContinueMachine();
    machine.GoToState(&b);
    EXPECT_EQ(log, (Log{"A.enter", "A.exit", "A.exit", "B.enter"}));
}

TEST_F(DefaultStateMachineTest, DisposeExitsEveryHeldStateInListOrder) {
    DefaultStateMachine machine({&a, &b, &c}, &a);
    machine.GoToState(&b);
    log.clear();
    machine.Dispose();
    // A has already been exited and C was never entered, but Dispose calls exit on both all the
    // same.
    EXPECT_EQ(log, (Log{"A.exit", "B.exit", "C.exit"}));
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_FALSE(machine.IsWorking());
}

TEST_F(DefaultStateMachineTest, GoingToAStateOutsideTheListIsIgnoredButATransitionToItIsFollowed) {
    a.AddTransition(std::make_shared<TrueTransition>(&outside));
    DefaultStateMachine machine({&a}, &a);
    machine.GoToState(&outside);
    // GoToState checks the list of held states, while following a transition takes its target as
    // it is.
    EXPECT_EQ(machine.ActiveState(), &a);
    machine.Update();
    EXPECT_EQ(machine.ActiveState(), &outside);
    EXPECT_TRUE(outside.IsActive());
}

TEST_F(DefaultStateMachineTest, GoingToTheActiveStateExitsAndEntersItAgain) {
    DefaultStateMachine machine({&a, &b}, &a);
    machine.GoToState(&a);
    EXPECT_EQ(log, (Log{"A.enter", "A.exit", "A.enter"}));
}

TEST_F(DefaultStateMachineTest, GoingToAClassActivatesEachMatchInTurnAndTheLastStays) {
    Special s1{"S1", log};
    Special s2{"S2", log};
    DefaultStateMachine machine({&s1, &a, &s2}, &a);
    machine.GoToState<Special>();
    EXPECT_EQ(machine.ActiveState(), &s2);
    // The matches are S1 and S2 in list order. S1 is fully entered and then exited to make way for
    // S2, so its enter and exit effects do occur.
    EXPECT_EQ(log, (Log{"A.enter", "A.exit", "S1.enter", "S1.exit", "S2.enter"}));
}

TEST_F(DefaultStateMachineTest, AnEnterHandlerMovingOnIsOverriddenByTheOuterActivation) {
    // B's enter asks for C; the outer activation records B after B's enter returns.
    b.onEnter = [&] { b.Machine()->GoToState(&c); };
    DefaultStateMachine machine({&a, &b, &c}, &a);
    machine.GoToState(&b);
    // A is exited twice because it is still recorded as active while B's enter runs, so the inner
    // move exits A rather than B. C is then entered and recorded, and the outer call records B
    // over it.
    EXPECT_EQ(log, (Log{"A.enter", "A.exit", "B.enter", "A.exit", "C.enter"}));
    EXPECT_EQ(machine.ActiveState(), &b);
}

TEST_F(DefaultStateMachineTest, RemovingAStateLeavesItActive) {
    DefaultStateMachine machine({&a, &b}, &a);
    machine.RemoveState(&a);
    EXPECT_EQ(machine.ActiveState(), &a);
    EXPECT_TRUE(a.IsActive());
    // Removal takes the state off the list without exiting it. This request is therefore ignored,
    // where a held active state would be exited and entered again.
    machine.GoToState(&a);
    EXPECT_EQ(log, Log{"A.enter"}) << "no longer held";
}

TEST(StateTest, TryToNextStateAsksInOrderAndStopsAtTheFirstPermitted) {
    State target;
    State other;
    State state;
    // Kept in a variable because RemoveTransition needs the same object that was added.
    auto refused = std::make_shared<FalseTransition>(&other);
    state.AddTransition(refused);
    EXPECT_EQ(state.TryToNextState(), nullptr);
    state.AddTransition(std::make_shared<TrueTransition>(&target));
    state.AddTransition(std::make_shared<TrueTransition>(&other));
    EXPECT_EQ(state.TryToNextState(), &target);
    state.RemoveTransition(refused);
    EXPECT_EQ(state.TryToNextState(), &target);
}

namespace {

// Global because PanelMachine creates its states without arguments and so has no log to hand them.
// It must be cleared before each test.
std::vector<std::string> g_simpleLog;

struct Idle : IState {
    void Enter() override { g_simpleLog.push_back("Idle.enter"); }
    void Exit() override { g_simpleLog.push_back("Idle.exit"); }
};
struct Reward : IPayloadedState<int> {
    void Enter(int amount) override { g_simpleLog.push_back("Reward.enter " + std::to_string(amount)); }
    void Exit() override { g_simpleLog.push_back("Reward.exit"); }
};
struct Unregistered : IState {
    void Enter() override {}
    void Exit() override {}
};

// Registers its states on construction, leaving Unregistered out on purpose for the failure test,
// and passes on the active state for checking.
class PanelMachine : public SimpleStateMachine {
public:
    PanelMachine() {
        AddState(std::make_unique<Idle>());
        AddState(std::make_unique<Reward>());
    }
    IExitableState* Active() const { return ActiveState(); }
};

class SimpleStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { g_simpleLog.clear(); }
    PanelMachine machine;
};

} // namespace

TEST_F(SimpleStateMachineTest, EnteringExitsTheActiveStateFirstAndReentersTheSameClass) {
    machine.Enter<Idle>();
    machine.Enter<Idle>();
    machine.Enter<Reward>(40);
    EXPECT_EQ(g_simpleLog, (Log{"Idle.enter", "Idle.exit", "Idle.enter", "Idle.exit", "Reward.enter 40"}));
    EXPECT_NE(dynamic_cast<Reward*>(machine.Active()), nullptr);
}

TEST_F(SimpleStateMachineTest, AnUnregisteredClassThrowsAfterTheActiveStateHasExited) {
    machine.Enter<Idle>();
    EXPECT_THROW(machine.Enter<Unregistered>(), std::logic_error);
    // The machine exits the active state before it looks up the new class, so Idle has been left
    // by the time the exception is thrown.
    EXPECT_EQ(g_simpleLog, (Log{"Idle.enter", "Idle.exit"}));
}
