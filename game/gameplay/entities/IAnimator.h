#pragma once

#include "game/shell/configs/WeaponType.h"

#include <functional>

namespace Core::Entities {

/// What fighting code asks of a fighter's animator wrapper.
class IAnimator {
public:
    virtual ~IAnimator() = default;

    /// Plays the attack; `damageDealt` runs when the attack clip's hit event fires, at most once.
    virtual void PlayAttack(std::function<void()> damageDealt) = 0;
    /// Stops a pending attack; its hit never lands.
    virtual void InterruptAttack() = 0;
    /// The movement speed the run and idle animations follow.
    virtual void SetSpeed(float speed) = 0;
    /// Switches the animator on or off (off freezes it: no time passes, no events fire).
    virtual void EnableAnimator(bool isEnable) = 0;
    /// The kind of weapon the attack swings (the hero's hit sound follows it); None by default.
    [[nodiscard]] virtual Configs::Equipment::WeaponType GetCurrentWeaponType() const {
        return Configs::Equipment::WeaponType::None;
    }
};

} // namespace Core::Entities
