#pragma once

#include "game/gameplay/equipment/BodyPart.h"

namespace Core::Equipment {

/// Which hand takes the next weapon: the right one first, then the two in turn.
class HandsEquipResolver {
public:
    /// The hand for the next weapon; the one after it will be the other hand.
    BodyPart GetSolvedHandPart() {
        const BodyPart hand = _lastEquipHand;
        _lastEquipHand = InverseHand(hand);
        return hand;
    }
    /// The right hand for the left one, the left hand for every other part.
    [[nodiscard]] static BodyPart InverseHand(BodyPart part) {
        return part == BodyPart::LeftHandWeapon ? BodyPart::RightHandWeapon : BodyPart::LeftHandWeapon;
    }
    [[nodiscard]] static bool IsHandPart(BodyPart part) {
        return part == BodyPart::LeftHandWeapon || part == BodyPart::RightHandWeapon;
    }

private:
    BodyPart _lastEquipHand = BodyPart::RightHandWeapon;
};

} // namespace Core::Equipment
