/*
 * Loads the debug commands' configs into Configs, then calls DataReset with them in place.
 */
#include "framework/gamedebug/CmdInformer.h"

#include "framework/gamedebug/CmdSetting.h"

namespace Orvelle::Core::GameDebug {

void CmdInformer::Init() {
    Configs = CmdSetting::GetLoadResources(CmdSetting::PathDebugLoadConfigs);
    DataReset();
}

} // namespace Orvelle::Core::GameDebug
