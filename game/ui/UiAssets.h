#pragma once

namespace Engine {
class Assets;
}

namespace UI {

/// The configuration kinds of the game's screens: "extra-screens" (ExtraScreenDataConfig),
/// "text-fades" (TextFadeAnimationConfig), "stat-upgrade-button-views" (StatUpgradeButtonViewConfig),
/// "tab-buttons" (TabButtonsConfig), "progress-bars" (ProgressBarData), "hero-button-views"
/// (HeroButtonViewConfig), "hero-buy-button-views" (HeroBuyButtonViewConfig),
/// "leaderboard-animations" (LeaderboardAnimationData), "symbols" (SymbolsData),
/// "tutorial-texts" (TutorialTexts) and "money-increment-animations" (MoneyIncrementAnimation).
void RegisterUiAssets(Engine::Assets& assets);

} // namespace UI
