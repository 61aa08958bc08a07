/*
 * Forwards a setting change to the subscribers of a static event, if any.
 */
#include "core/ui/CoreUiEvents.h"

namespace Orvelle::Core::Ui {

void CoreUiEvents::ChangeSettingsState(int setting, bool state) {
    if (OnSettingsChanged.HasSubscribers()) {
        OnSettingsChanged.Raise(setting, state);
    }
}

} // namespace Orvelle::Core::Ui
