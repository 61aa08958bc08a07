/*
 * Holds the one settings event shared by the whole application and raises it only while somebody
 * is subscribed.
 */
#include "framework/ui/CoreUiEvents.h"

namespace Orvelle::Core::Ui {

Engine::Event<SettingsType, bool> CoreUiEvents::OnSettingsChanged;

void CoreUiEvents::ChangeSettingsState(SettingsType setting, bool state) {
    if (OnSettingsChanged.HasSubscribers()) {
        OnSettingsChanged.Raise(setting, state);
    }
}

} // namespace Orvelle::Core::Ui
