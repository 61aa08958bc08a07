/*
 * Keeps the table from code names to live events and runs them on request. MainConstruct prepares
 * the informer and subscribes to the static CallEvent events; from then on, registrations,
 * executions and removals arrive through those subscriptions. The table holds raw pointers it does
 * not own, and relies on each event announcing its removal before it dies.
 */
#include "framework/callevent/CallEventMaintenance.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/callevent/CallEventInformer.h"

#include <algorithm>
#include <exception>

namespace Orvelle::Core::CallEvent {

void CallEventMaintenance::MainConstruct() {
    Construct();
    // Configs must be loaded before listening starts: an event registered earlier would find no
    // config and keep its own active flag, which starts false.
    _callEventInformer->Init();
    Events();
}

void CallEventMaintenance::Construct() {
    _callEventInformer = AddInformer();
    dictionaryActions.clear();
    if (isDontDestroy) {
        Engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
    }
}

CallEventInformer* CallEventMaintenance::AddInformer() {
    auto* informer = GetComponent<CallEventInformer>();
    return informer != nullptr ? informer : GetGameObject()->AddComponent<CallEventInformer>();
}

void CallEventMaintenance::Events() {
    // Dropping old subscriptions first makes a repeated call harmless; with two sets, one Execute
    // would run every action twice.
    DeEvents();
    _subscriptions += CallEvent::OnInit().Subscribe(
        [this](const std::string& name, CallEvent* event) { Init(name, event); });
    _subscriptions += CallEvent::OnExecute().Subscribe(
        [this](const std::string& name, const CallArguments& arguments, const std::string& message) {
            Execute(name, arguments, message);
        });
    _subscriptions += CallEvent::OnDeInit().Subscribe(
        [this](const std::string& name, CallEvent* event) { DeInit(name, event); });
}

void CallEventMaintenance::DeEvents() {
    _subscriptions.Clear();
}

bool CallEventMaintenance::IsFiled(const CallEvent* callEvent) const {
    // Compares addresses only, so it may be asked about an event that no longer exists.
    for (const auto& [name, events] : dictionaryActions) {
        if (std::find(events.begin(), events.end(), callEvent) != events.end()) {
            return true;
        }
    }
    return false;
}

void CallEventMaintenance::Init(const std::string& codeName, CallEvent* callEvent) {
    // This runs on repeated registrations too, so the config of the latest code name sets the
    // name, description and active flag, even though the event stays filed under its first one.
    if (const CallEventConfig* config =
            _callEventInformer != nullptr ? _callEventInformer->GetConfig(codeName) : nullptr) {
        callEvent->CallEventDispatcherInit(*config);
    }
    // Filed once, under the first code name: a later registration only adds an action to it.
    if (IsFiled(callEvent)) {
        return;
    }
    for (auto& [name, events] : dictionaryActions) {
        if (name == codeName) {
            events.push_back(callEvent);
            return;
        }
    }
    // An event registered as "A" and then "B" is filed under "A" alone, so Execute("B") does not
    // reach it.
    dictionaryActions.emplace_back(codeName, std::vector<CallEvent*>{callEvent});
}

void CallEventMaintenance::DeInit(CallEvent* callEvent) {
    for (auto& [name, events] : dictionaryActions) {
        auto it = std::find(events.begin(), events.end(), callEvent);
        if (it != events.end()) {
            events.erase(it);
            return;
        }
    }
}

void CallEventMaintenance::DeInit(const std::string&, CallEvent* callEvent) {
    // From every list: an event must never run once it is unregistered, whatever name it carries now.
    for (auto& [name, events] : dictionaryActions) {
        // The name stays in the table even when its list becomes empty; executing it then runs
        // nothing and logs no warning.
        events.erase(std::remove(events.begin(), events.end(), callEvent), events.end());
    }
}

void CallEventMaintenance::Execute(const std::string& codeName, const CallArguments& arguments,
                                   const std::string&) {
    auto filed = std::find_if(dictionaryActions.begin(), dictionaryActions.end(),
                              [&](const auto& entry) { return entry.first == codeName; });
    if (filed == dictionaryActions.end()) {
        Engine::Debug::LogWarning("<color=red> CALL EVENT: Not found debug name code " + codeName +
                                  " in dictionary debug manager</color>");
        return;
    }
    // Iterates over a copy because an action may register or unregister events, which changes the
    // filed list and can move the whole table.
    std::vector<CallEvent*> events = filed->second;
    try {
        for (CallEvent* event : events) {
            // An action may have unregistered a later event of the list.
            if (!IsFiled(event) || !event->IsActiveEvent()) {
                continue;
            }
            // The try surrounds the whole loop, so if the second of three events throws, the first
            // has run and the third does not.
            event->ForceExecute(arguments);
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(
            "<color=yellow> CALL EVENT: Was updated dictionary commands. May be was delete "
            "command. Command execute with error, but not fatal \n Message Error: " +
            std::string(error.what()) + "</color>");
    } catch (...) {
        Engine::Debug::LogWarning(
            "<color=yellow> CALL EVENT: Was updated dictionary commands. May be was delete "
            "command. Command execute with error, but not fatal \n Message Error: unknown "
            "error</color>");
    }
}

} // namespace Orvelle::Core::CallEvent
