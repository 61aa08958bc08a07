#pragma once

#include <string>

namespace Core::Configs {

/// How a fight's opponent is presented: its name, its icon and its icon on the progress bar.
struct BossContext {
    std::string NameBoss;
    /// Sprite names.
    std::string BossIcon;
    std::string BossIconInLevelsProgress;

    template <class V>
    void Fields(V& v) {
        v("NameBoss", NameBoss);
        v("BossIcon", BossIcon);
        v("BossIconInLevelsProgress", BossIconInLevelsProgress);
    }
};

} // namespace Core::Configs
