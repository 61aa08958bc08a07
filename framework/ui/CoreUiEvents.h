#pragma once

#include "engine/core/Event.h"

namespace Orvelle::Core::Ui {

/// The application-wide UI events.
class CoreUiEvents {
public:
    /// A setting was switched: (setting number, new state). The numbers are the game's settings
    /// kinds (0 sound, 1 music, 2 vibration).
    static Engine::Event<int, bool> OnSettingsChanged;

    /// Raises OnSettingsChanged (when it has subscribers).
    static void ChangeSettingsState(int setting, bool state);
    /// Drops every subscriber (tests).
    static void Reset() { OnSettingsChanged.Clear(); }
};

} // namespace Orvelle::Core::Ui
