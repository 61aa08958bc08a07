#pragma once

#include "game/gameplay/platforms/MultiEquippingPlatform.h"

namespace Core::Environment {

/// A platform whose parts open one after another: the parts before the active one are open, the
/// active one opens (animated unless told otherwise), the next is shown locked and the rest hidden.
class MultiGradualOpeningEquippingPlatform : public MultiEquippingPlatform {
public:
    void SetActiveSubPlatformIndex(int index, bool unlockImmediate) override;
};

} // namespace Core::Environment
