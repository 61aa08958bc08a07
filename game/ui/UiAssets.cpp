/*
 * Ties the configuration types of the screens to the names of their asset kinds, in one call on
 * the registry passed in. Each type is paired with one string, no type or string occurs twice, and
 * the function keeps no state of its own.
 */
#include "game/ui/UiAssets.h"

#include "engine/assets/Assets.h"
#include "game/ui/extra/ExtraScreenDataConfig.h"
#include "game/ui/floating/SymbolsTextureData.h"
#include "game/ui/heroes/HeroButtonViewConfig.h"
#include "game/ui/heroes/HeroBuyButtonViewConfig.h"
#include "game/ui/leaderboard/LeaderboardAnimationData.h"
#include "game/ui/panels/TextFadeAnimationConfig.h"
#include "game/ui/progress/ProgressBarData.h"
#include "game/ui/reward/MoneyIncrementAnimation.h"
#include "game/ui/stats/StatUpgradeButtonViewConfig.h"
#include "game/ui/tabs/TabButtonsConfig.h"
#include "game/ui/tutorial/TutorialTexts.h"

namespace UI {

// The pairing of type and string is made by hand on each line, and the compiler cannot tell when a
// name is put beside the wrong type.
void RegisterUiAssets(Engine::Assets& assets) {
    assets.RegisterKind<Extra::ExtraScreenDataConfig>("extra-screens");
    assets.RegisterKind<Panels::TextFadeAnimationConfig>("text-fades");
    assets.RegisterKind<Stats::StatUpgradeButtonViewConfig>("stat-upgrade-button-views");
    assets.RegisterKind<Tabs::TabButtonsConfig>("tab-buttons");
    assets.RegisterKind<Progress::ProgressBarData>("progress-bars");
    assets.RegisterKind<Heroes::HeroButtonViewConfig>("hero-button-views");
    assets.RegisterKind<Heroes::HeroBuyButtonViewConfig>("hero-buy-button-views");
    assets.RegisterKind<LeaderBoard::LeaderboardAnimationData>("leaderboard-animations");
    // SymbolsData comes from SymbolsTextureData.h, the one header here not named after its type.
    assets.RegisterKind<Floating::SymbolsData>("symbols");
    assets.RegisterKind<Tutorial::TutorialTexts>("tutorial-texts");
    assets.RegisterKind<Reward::MoneyIncrementAnimation>("money-increment-animations");
}

} // namespace UI
