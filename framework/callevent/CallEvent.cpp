/*
 * Connects code that registers named actions with code that runs them, through three process-wide
 * events. An instance stores its actions and announces itself with OnInit and OnDeInit; the static
 * Execute only raises OnExecute, and a listener answers by calling ForceExecute on the instances
 * it knows.
 */
#include "framework/callevent/CallEvent.h"

#include "framework/callevent/CallEventConfig.h"

namespace Orvelle::Core::CallEvent {

CallEvent::~CallEvent() {
    // Virtual calls in a destructor stop at this class, so an override of RaiseDeInit does not run
    // here.
    RaiseDeInit();
}

Engine::Event<const std::string&, CallEvent*>& CallEvent::OnInit() {
    static Engine::Event<const std::string&, CallEvent*> event;
    return event;
}

Engine::Event<const std::string&, const CallArguments&, const std::string&>& CallEvent::OnExecute() {
    static Engine::Event<const std::string&, const CallArguments&, const std::string&> event;
    return event;
}

Engine::Event<const std::string&, CallEvent*>& CallEvent::OnDeInit() {
    static Engine::Event<const std::string&, CallEvent*> event;
    return event;
}

void CallEvent::CallEventDispatcherInit(const CallEventConfig& config) {
    _nameEvent = config.Name;
    _descriptionEvent = config.Description;
    _isActiveEvent = config.IsActive;
}

void CallEvent::Init(const std::string& name, std::function<void()> action) {
    // The explicit Action type selects the other overload; the wrapper drops the arguments.
    Init(name, Action([action = std::move(action)](const CallArguments&) { action(); }));
}

void CallEvent::Init(const std::string& name, Action action) {
    // The action goes in first because AddAction also sets the codeName that RaiseInit sends.
    AddAction(name, std::move(action));
    RaiseInit();
}

void CallEvent::AddAction(const std::string& name, Action action) {
    // The latest name wins, while actions gathered under earlier names stay in the list.
    codeName = name;
    listActions.push_back(std::move(action));
}

void CallEvent::DeInit() {
    RaiseDeInit();
}

void CallEvent::RaiseInit() {
    OnInit().Raise(codeName, this);
}

void CallEvent::RaiseDeInit() {
    OnDeInit().Raise(codeName, this);
}

void CallEvent::Execute(const std::string& name, const std::string& messageExecute) {
    Execute(name, messageExecute, {});
}

void CallEvent::Execute(const std::string& name, const std::string& messageExecute,
                        const CallArguments& value) {
    if (OnExecute().HasSubscribers()) {
        OnExecute().Raise(name, value, messageExecute);
    }
}

void CallEvent::ForceExecute(const CallArguments& value) const {
    // A copy: an action may add to or unregister this very event.
    std::vector<Action> actions = listActions;
    for (const Action& action : actions) {
        action(value);
    }
}

} // namespace Orvelle::Core::CallEvent
