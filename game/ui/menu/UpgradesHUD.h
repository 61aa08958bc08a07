#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/TicketView.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/stats/StatsImprover.h"

#include <string>
#include <vector>

namespace Core::Levels {
class GameLevelsManager;
}

namespace UI::Menu {

/// The menu's level text ("关卡 " and the level number in large type) and its stat buttons.
class UpgradesHUD final : public Engine::Component {
public:
    void Init(Core::Meta::Wallet& playerWallet, Core::Levels::GameLevelsManager& gameLevelManager);
    /// Shows or hides the stat buttons.
    void SetStatsView(bool state);

    /// "关卡 <size=80>N" for level index `levelIndex`.
    [[nodiscard]] std::string LevelText(int levelIndex) const;

    [[nodiscard]] const std::vector<Stats::StatUpgradeButton*>& StatButtons() const;
    [[nodiscard]] Stats::StatsImprover* StatsImprover() const { return _statsImprover.Get(); }
    [[nodiscard]] Engine::Text* LevelTextView() const { return _levelText.Get(); }

    // Authoring.
    void SetViews(Stats::StatsImprover* statsImprover, WalletView* walletView, TicketView* ticketView,
                  Engine::Text* levelText) {
        _statsImprover = statsImprover;
        _walletView = walletView;
        _ticketView = ticketView;
        _levelText = levelText;
    }

private:
    Engine::Ref<Stats::StatsImprover> _statsImprover;
    Engine::Ref<WalletView> _walletView;
    Engine::Ref<TicketView> _ticketView;
    Engine::Ref<Engine::Text> _levelText;
    float _levelTextNumberSize = 80.0f;
};

} // namespace UI::Menu
