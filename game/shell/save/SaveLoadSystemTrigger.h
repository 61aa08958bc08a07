#pragma once

#include "engine/core/Event.h"

namespace Core::Save {

/// Drives every save service together: Save, Load and Clear reach each subscribed service in the
/// order they subscribed (the player record first, then the leaderboard).
class SaveLoadSystemTrigger {
public:
    Engine::Event<> OnSave;
    Engine::Event<> OnLoad;
    Engine::Event<> OnClear;

    void Save() { OnSave.Raise(); }
    void Load() { OnLoad.Raise(); }
    void Clear() { OnClear.Raise(); }
};

} // namespace Core::Save
