#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/callevent/CallEvent.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvelle::Core::CallEvent {

class CallEventInformer;

/// The registry: files every registered CallEvent under its code name, with the name, description
/// and active flag of the config of that code name, and runs the active ones on Execute.
///
/// An event is filed once, under the code name it was first registered with, however often it is
/// registered again (each time with one more action); unregistering removes it from every list.
/// Executing an unknown code name, or an action that throws, logs a warning and goes no further.
/// Stops listening when destroyed.
class CallEventMaintenance : public Engine::Component {
public:
    using FiledEvents = std::vector<std::pair<std::string, std::vector<CallEvent*>>>;

    /// Survives scene loads (authored; default true).
    bool isDontDestroy = true;

    /// Construct, loads the configs, then listens.
    void MainConstruct();
    /// Finds (or adds) the informer, forgets every filed event, keeps the object across loads.
    void Construct();
    virtual void Events();
    virtual void DeEvents();

    /// The filed events by code name, in the order the names were first filed.
    [[nodiscard]] const FiledEvents& DictionaryActions() const { return dictionaryActions; }
    [[nodiscard]] CallEventInformer* Informer() const { return _callEventInformer; }

protected:
    void OnDestroy() override { DeEvents(); }
    /// Adds the informer the registry works with (CmdCommander adds its own kind).
    virtual CallEventInformer* AddInformer();

    void Init(const std::string& codeName, CallEvent* callEvent);
    void DeInit(CallEvent* callEvent);
    void DeInit(const std::string& codeName, CallEvent* callEvent);
    void Execute(const std::string& codeName, const CallArguments& arguments,
                 const std::string& messageExecute);

    Engine::SubscriptionBag _subscriptions;

private:
    [[nodiscard]] bool IsFiled(const CallEvent* callEvent) const;

    FiledEvents dictionaryActions;
    CallEventInformer* _callEventInformer = nullptr;
};

} // namespace Orvelle::Core::CallEvent
