#pragma once

#include "engine/core/Event.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Orvelle::Core::CallEvent {

struct CallEventConfig;

/// The argument array an execution hands to the actions (empty for none).
using CallArguments = std::vector<std::any>;

/// Actions that run by a code name, from anywhere, without a reference to whoever registered them.
/// Registering raises OnInit, which a registry (CallEventMaintenance) hears and files the event
/// under its code name; Execute raises OnExecute, and the registry runs every active event filed
/// under that name. An event registered while no registry listens is filed nowhere.
///
///     CallEvent addGold;
///     addGold.Init("Add100Gold", [&] { wallet.Add(100); });
///     CallEvent::Execute("Add100Gold", "");
///
/// The event unregisters itself when it is destroyed, so a registry never runs the actions of an
/// event that is gone.
class CallEvent {
public:
    using Action = std::function<void(const CallArguments&)>;

    CallEvent() = default;
    CallEvent(const CallEvent&) = delete;
    CallEvent& operator=(const CallEvent&) = delete;
    virtual ~CallEvent();

    [[nodiscard]] static Engine::Event<const std::string&, CallEvent*>& OnInit();
    [[nodiscard]] static Engine::Event<const std::string&, const CallArguments&, const std::string&>&
    OnExecute();
    [[nodiscard]] static Engine::Event<const std::string&, CallEvent*>& OnDeInit();

    /// Copies the config's name, description and active flag.
    virtual void CallEventDispatcherInit(const CallEventConfig& config);
    /// Adds `action` (it ignores the arguments) and registers the event under `codeName`.
    virtual void Init(const std::string& codeName, std::function<void()> action);
    /// Adds `action` and registers the event under `codeName`.
    virtual void Init(const std::string& codeName, Action action);
    virtual void Add(const std::string& codeName, Action action) { Init(codeName, std::move(action)); }
    virtual void Add(const std::string& codeName, std::function<void()> action) {
        Init(codeName, std::move(action));
    }
    /// Unregisters the event from every registry.
    virtual void DeInit();

    /// Raises OnExecute when anyone listens; `messageExecute` is for the listener's log only.
    static void Execute(const std::string& codeName, const std::string& messageExecute);
    static void Execute(const std::string& codeName, const std::string& messageExecute,
                        const CallArguments& value);
    /// Runs every action now, in the order added, each with `value`. An action that throws ends the
    /// run and the error goes to the caller.
    void ForceExecute(const CallArguments& value) const;

    [[nodiscard]] const std::string& CodeName() const { return codeName; }
    [[nodiscard]] bool IsActiveEvent() const { return _isActiveEvent; }
    [[nodiscard]] const std::string& NameEvent() const { return _nameEvent; }
    [[nodiscard]] const std::string& DescriptionEvent() const { return _descriptionEvent; }
    [[nodiscard]] size_t ActionCount() const { return listActions.size(); }

protected:
    /// Raise the registration events; CmdEvent raises its own.
    virtual void RaiseInit();
    virtual void RaiseDeInit();

    void SetNameEvent(std::string name) { _nameEvent = std::move(name); }
    void SetDescriptionEvent(std::string description) { _descriptionEvent = std::move(description); }
    void SetIsActiveEvent(bool isActive) { _isActiveEvent = isActive; }
    void AddAction(const std::string& codeName, Action action);

    std::string codeName;
    std::vector<Action> listActions;

private:
    std::string _nameEvent;
    std::string _descriptionEvent;
    bool _isActiveEvent = false;
};

} // namespace Orvelle::Core::CallEvent
