#pragma once

#include "game/ui/panels/TextFadeAnimationConfig.h"
#include "game/ui/progress/ProgressBarData.h"
#include "game/ui/stats/StatUpgradeButtonViewConfig.h"
#include "game/ui/tabs/TabButtonsConfig.h"

namespace UI::Panels {

/// The configuration assets the menu's scene is built from.
struct UpgradeMenuLook {
    TextFadeAnimationConfig PlayTextFade;
    Stats::StatUpgradeButtonViewConfig StatButton;
    Tabs::TabButtonsConfig Footer;
    Progress::ProgressBarData LevelRoad;
};

} // namespace UI::Panels
