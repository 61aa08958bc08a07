/*
 * Passes the wallet to the menu's stat, money and ticket views and writes the level number. Each
 * view is optional and a missing one is skipped.
 */
#include "game/ui/menu/UpgradesHUD.h"

#include "engine/core/GameObject.h"
#include "game/shell/levels/GameLevelsManager.h"

#include <sstream>

namespace UI::Menu {

void UpgradesHUD::Init(Core::Meta::Wallet& playerWallet, Core::Levels::GameLevelsManager& gameLevelManager) {
    if (Stats::StatsImprover* improver = _statsImprover.Get()) {
        improver->Init(playerWallet);
    }
    if (WalletView* wallet = _walletView.Get()) {
        wallet->Init(playerWallet);
    }
    if (TicketView* tickets = _ticketView.Get()) {
        tickets->Init(playerWallet);
    }
    if (Engine::Text* text = _levelText.Get()) {
        // Written once per Init; nothing here follows later level changes.
        text->SetText(LevelText(gameLevelManager.CurrentLevelIndex()));
    }
}

std::string UpgradesHUD::LevelText(int levelIndex) const {
    std::ostringstream out;
    // The index counts from 0 and the label from 1, so index 0 gives "关卡 <size=80>1". Streaming
    // the float prints 80, where std::to_string would print 80.000000.
    out << "关卡 <size=" << _levelTextNumberSize << '>' << levelIndex + 1;
    return out.str();
}

void UpgradesHUD::SetStatsView(bool state) {
    if (Stats::StatsImprover* improver = _statsImprover.Get()) {
        improver->GetGameObject()->SetActive(state);
    }
}

const std::vector<Stats::StatUpgradeButton*>& UpgradesHUD::StatButtons() const {
    // The method returns a reference, so a missing improver needs an empty list that outlives the
    // call.
    static const std::vector<Stats::StatUpgradeButton*> none;
    Stats::StatsImprover* improver = _statsImprover.Get();
    return improver != nullptr ? improver->StatButtons() : none;
}

} // namespace UI::Menu
