#pragma once

#include <string>

namespace Core::Configs {

/// How the HUDs present the player: a name and an icon (a sprite name).
struct PlayerContext {
    std::string NamePlayer;
    std::string PlayerIcon;

    template <class V>
    void Fields(V& v) {
        v("NamePlayer", NamePlayer);
        v("PlayerIcon", PlayerIcon);
    }
};

} // namespace Core::Configs
