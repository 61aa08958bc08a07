#include "game/ui/UiAssets.h"

#include "engine/assets/Assets.h"
#include "game/ui/extra/ExtraScreenDataConfig.h"
#include "game/ui/panels/TextFadeAnimationConfig.h"
#include "game/ui/progress/ProgressBarData.h"
#include "game/ui/reward/MoneyIncrementAnimation.h"
#include "game/ui/stats/StatUpgradeButtonViewConfig.h"
#include "game/ui/tabs/TabButtonsConfig.h"

namespace UI {

void RegisterUiAssets(Engine::Assets& assets) {
    assets.RegisterKind<Extra::ExtraScreenDataConfig>("extra-screens");
    assets.RegisterKind<Panels::TextFadeAnimationConfig>("text-fades");
    assets.RegisterKind<Stats::StatUpgradeButtonViewConfig>("stat-upgrade-button-views");
    assets.RegisterKind<Tabs::TabButtonsConfig>("tab-buttons");
    assets.RegisterKind<Progress::ProgressBarData>("progress-bars");
    assets.RegisterKind<Reward::MoneyIncrementAnimation>("money-increment-animations");
}

} // namespace UI
