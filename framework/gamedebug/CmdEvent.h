#pragma once

#include "framework/callevent/CallEvent.h"

#include <memory>

namespace Orvelle::Core::GameDebug {

class GUIBody;

/// A debug command: a CallEvent on the console's own events, so only a CmdCommander files it.
/// It may carry the on-screen widget that runs it.
class CmdEvent : public CallEvent::CallEvent {
public:
    CmdEvent() = default;
    /// Registers, then keeps the widget.
    CmdEvent(const std::string& codeName, Action action, std::shared_ptr<GUIBody> guiBody);
    /// Keeps the widget, then registers.
    CmdEvent(const std::string& codeName, std::function<void()> action, std::shared_ptr<GUIBody> guiBody);
    ~CmdEvent() override;

    [[nodiscard]] static Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*>& OnInit();
    [[nodiscard]] static Engine::Event<const std::string&, const ::Orvelle::Core::CallEvent::CallArguments&,
                                       const std::string&>&
    OnExecute();
    [[nodiscard]] static Engine::Event<const std::string&, ::Orvelle::Core::CallEvent::CallEvent*>&
    OnDeInit();

    /// Raises the console's OnExecute when a console listens; else nothing.
    static void Execute(const std::string& codeName, const std::string& messageExecute);
    static void Execute(const std::string& codeName, const std::string& messageExecute,
                        const ::Orvelle::Core::CallEvent::CallArguments& value);

    [[nodiscard]] const std::shared_ptr<GUIBody>& GetGUIBody() const { return _guiBody; }
    void SetGUIBody(std::shared_ptr<GUIBody> guiBody) { _guiBody = std::move(guiBody); }

protected:
    void RaiseInit() override;
    void RaiseDeInit() override;

private:
    std::shared_ptr<GUIBody> _guiBody;
};

} // namespace Orvelle::Core::GameDebug
