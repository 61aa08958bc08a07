#pragma once

#include "engine/core/Event.h"
#include "framework/ui/SettingsType.h"

namespace Orvelle::Core::Ui {

/// The application-wide UI events.
class CoreUiEvents {
public:
    /// A setting was switched: (setting, new state).
    static Engine::Event<SettingsType, bool> OnSettingsChanged;

    /// Raises OnSettingsChanged (when it has subscribers).
    static void ChangeSettingsState(SettingsType setting, bool state);
    /// Drops every subscriber (tests).
    static void Reset() { OnSettingsChanged.Clear(); }
};

} // namespace Orvelle::Core::Ui
