#pragma once

#include "framework/data/NotifiedProperty.h"
#include "game/shell/configs/VisualSetting.h"

namespace Core::Visual {

/// Publishes the current level's look. Empty until the first gameplay scene initialises.
class VisualSettingService {
public:
    /// The current setting, or null before the first scene.
    Orvelle::Core::NotifiedProperty<const Configs::Visual::VisualSetting*> VisualSetting;

    /// Observers are told on every call, also when the setting is unchanged.
    void SetVisualSetting(const Configs::Visual::VisualSetting& setting) { VisualSetting.SetValue(&setting); }
};

} // namespace Core::Visual
