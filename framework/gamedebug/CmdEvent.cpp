/*
 * Announces debug commands through three static events shared by the whole program: a command
 * registered, a name to run, a command going away. The static Execute touches no command itself;
 * it raises the run request and leaves the rest to the listeners.
 */
#include "framework/gamedebug/CmdEvent.h"

namespace Orvelle::Core::GameDebug {

CmdEvent::CmdEvent(const std::string& codeName, Action action, std::shared_ptr<GUIBody> guiBody) {
    Init(codeName, std::move(action));
    // Stored only after Init, so a listener reached during registration still gets a null
    // GetGUIBody.
    _guiBody = std::move(guiBody);
}

CmdEvent::CmdEvent(const std::string& codeName, std::function<void()> action,
                   std::shared_ptr<GUIBody> guiBody)
    : _guiBody(std::move(guiBody)) {
    // The widget is already in place here, so a listener reached from Init can read it.
    Init(codeName, std::move(action));
}

CmdEvent::~CmdEvent() {
    // The base's destructor can no longer reach this class's events.
    RaiseDeInit();
}

Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*>& CmdEvent::OnInit() {
    // Built on the first call, so a command made during static initialisation can already use it.
    static Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*> event;
    return event;
}

Engine::Event<const std::string&, const ::Orvelle::Core::CallEvent::CallArguments&, const std::string&>&
CmdEvent::OnExecute() {
    static Engine::Event<const std::string&, const ::Orvelle::Core::CallEvent::CallArguments&,
                         const std::string&>
        event;
    return event;
}

Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*>& CmdEvent::OnDeInit() {
    static Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*> event;
    return event;
}

void CmdEvent::Execute(const std::string& codeName, const std::string& messageExecute) {
    Execute(codeName, messageExecute, {});
}

void CmdEvent::Execute(const std::string& codeName, const std::string& messageExecute,
                       const ::Orvelle::Core::CallEvent::CallArguments& value) {
    if (OnExecute().HasSubscribers()) {
        OnExecute().Raise(codeName, value, messageExecute);
    }
}

void CmdEvent::RaiseInit() {
    OnInit().Raise(codeName, this);
}

void CmdEvent::RaiseDeInit() {
    // When raised from the destructor, the pointer is good only during the call, so a listener
    // must not keep it.
    OnDeInit().Raise(codeName, this);
}

} // namespace Orvelle::Core::GameDebug
