/*
 * Calls Prefs::Save on pause, not on resume, and on quit; an unchanged store costs no write.
 */
#include "engine/storage/PrefsAutoSave.h"

#include "engine/storage/Prefs.h"

namespace Engine {

void PrefsAutoSave::OnApplicationPause(bool paused) {
    if (paused) {
        Prefs::Save();
    }
}

void PrefsAutoSave::OnApplicationQuit() {
    Prefs::Save();
}

} // namespace Engine
