#pragma once

#include "framework/callevent/CallEventMaintenance.h"

namespace Orvelle::Core::GameDebug {

/// The debug console's registry: files CmdEvent commands and runs them on CmdEvent::Execute.
///
///     CmdCommander* console = CmdCommander::CreateSelf(true);
///     console->MainConstruct();
///     CmdEvent addGold("Add100Gold", [&] { wallet.Add(100); }, nullptr);
class CmdCommander : public CallEvent::CallEventMaintenance {
public:
    /// A new object "Debug Commander" with a CmdInformer, a UICmdCommander when `isEnableUI`, and
    /// the returned CmdCommander, not yet listening (MainConstruct starts it).
    [[nodiscard]] static CmdCommander* CreateSelf(bool isEnableUI);

    void Events() override;
    void DeEvents() override;

protected:
    void Awake() override { DeEvents(); }
    CallEvent::CallEventInformer* AddInformer() override;
};

} // namespace Orvelle::Core::GameDebug
