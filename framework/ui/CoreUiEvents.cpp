#include "framework/ui/CoreUiEvents.h"

namespace Orvelle::Core::Ui {

Engine::Event<int, bool> CoreUiEvents::OnSettingsChanged;

void CoreUiEvents::ChangeSettingsState(int setting, bool state) {
    if (OnSettingsChanged.HasSubscribers()) {
        OnSettingsChanged.Raise(setting, state);
    }
}

} // namespace Orvelle::Core::Ui
