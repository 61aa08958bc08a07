#pragma once

#include <string>

namespace Core::Equipment {

/// The clips a weapon brings along, by clip name; an empty name keeps the hero's default clip.
struct WeaponAnimations {
    std::string leftHandAttack;
    std::string rightHandAttack;
    std::string idle;
    std::string run;

    template <class V>
    void Fields(V& v) {
        v("leftHandAttack", leftHandAttack);
        v("rightHandAttack", rightHandAttack);
        v("idle", idle);
        v("run", run);
    }
};

} // namespace Core::Equipment
