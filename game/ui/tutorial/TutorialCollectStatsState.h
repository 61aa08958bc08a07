#pragma once

#include "game/ui/tutorial/TutorialFlyingHintState.h"

namespace UI::Tutorial {

/// "Buy an item": flies to its corner like the money hint; its tick pops in once an item is worn.
class TutorialCollectStatsState final : public TutorialFlyingHintState {
public:
    void Complete() { PlayDoneClip(); }
};

} // namespace UI::Tutorial
