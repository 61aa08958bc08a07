/*
 * Builds the debug console's object and ties the console to the static CmdEvent events. Events
 * subscribes one handler each for registering, running and removing a command, and each handler
 * only passes its arguments on to a method of this object. DeEvents drops the subscriptions.
 */
#include "framework/gamedebug/CmdCommander.h"

#include "engine/core/GameObject.h"
#include "framework/gamedebug/CmdEvent.h"
#include "framework/gamedebug/CmdInformer.h"
#include "framework/gamedebug/UICmdCommander.h"

namespace Orvelle::Core::GameDebug {

using Orvelle::Core::CallEvent::CallArguments;

CmdCommander* CmdCommander::CreateSelf(bool isEnableUI) {
    Engine::GameObject* object = Engine::GameObject::Create("Debug Commander");
    object->AddComponent<CmdInformer>();
    if (isEnableUI) {
        object->AddComponent<UICmdCommander>();
    }
    return object->AddComponent<CmdCommander>();
}

CallEvent::CallEventInformer* CmdCommander::AddInformer() {
    auto* informer = GetComponent<CmdInformer>();
    // CreateSelf adds the informer before the commander, so it is found here; a commander placed
    // on an object without one gets it now.
    return informer != nullptr ? informer : GetGameObject()->AddComponent<CmdInformer>();
}

void CmdCommander::Events() {
    // Drops earlier subscriptions first, so a second call doesn't leave two sets of handlers that
    // would run each command twice.
    DeEvents();
    _subscriptions += CmdEvent::OnInit().Subscribe(
        [this](const std::string& name, ::Orvelle::Core::CallEvent::CallEvent* event) { Init(name, event); });
    _subscriptions += CmdEvent::OnExecute().Subscribe(
        [this](const std::string& name, const CallArguments& arguments, const std::string& message) {
            Execute(name, arguments, message);
        });
    _subscriptions += CmdEvent::OnDeInit().Subscribe(
        [this](const std::string& name, ::Orvelle::Core::CallEvent::CallEvent* event) {
            DeInit(name, event);
        });
}

void CmdCommander::DeEvents() {
    _subscriptions.Clear();
}

} // namespace Orvelle::Core::GameDebug
