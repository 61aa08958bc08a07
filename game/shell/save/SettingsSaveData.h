#pragma once

#include <optional>
#include <string>

namespace Core::Save {

/// The player's settings and the last application versions seen, inside the player record.
struct SettingsSaveData {
    bool Music = true;
    bool Sound = true;
    bool Vibro = false;
    std::optional<std::string> Version;
    std::optional<std::string> PreviousVersion;
    bool MuteAudio = false;

    template <class V>
    void Fields(V& v) {
        v("Music", Music);
        v("Sound", Sound);
        v("Vibro", Vibro);
        v("Version", Version);
        v("PreviousVersion", PreviousVersion);
        v("MuteAudio", MuteAudio);
    }
};

} // namespace Core::Save
