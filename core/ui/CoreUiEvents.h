#pragma once

#include "engine/core/Event.h"

namespace Orvelle::Core::Ui {

/// Application-wide UI events.
class CoreUiEvents {
public:
    /// A stored on/off setting changed: (setting, state). The settings are the game's SettingsType
    /// numbers: 0 sound, 1 music, 2 vibration.
    static inline Engine::Event<int, bool> OnSettingsChanged;

    /// Raises OnSettingsChanged(setting, state) when it has subscribers.
    static void ChangeSettingsState(int setting, bool state);
};

} // namespace Orvelle::Core::Ui
