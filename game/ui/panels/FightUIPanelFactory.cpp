/*
 * Opens the fight HUD that suits the current level and tells the caller when it has loaded. Show
 * picks the panel name from the level's fight config, subscribes to the panel manager's load
 * event, then requests the panel with a record built from the stats, the hero's context and the
 * boss's context. The subscription is a member, so it outlasts the call and ends itself when the
 * awaited name arrives.
 */
#include "game/ui/panels/FightUIPanelFactory.h"

#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

#include <string>

namespace UI::Panels {

FightUIPanelFactory::FightUIPanelFactory(std::shared_ptr<Core::Entities::ManualStats> playerStats,
                                         std::shared_ptr<Core::Entities::ManualStats> enemyStats,
                                         Core::Levels::GameLevelsManager& gameLevelsManager,
                                         GameUIManager& gameUIManager, Core::Meta::Wallet&,
                                         Core::Meta::Wallet& tempWallet,
                                         Core::Entities::Player::PlayerMetaService& playerMetaService)
    : _playerStats(std::move(playerStats)), _enemyStats(std::move(enemyStats)),
      _gameLevelsManager(&gameLevelsManager), _gameUIManager(&gameUIManager), _tempWallet(&tempWallet),
      _playerMetaService(&playerMetaService) {}

void FightUIPanelFactory::Show(std::function<void()> onComplete) {
    const auto* fight = _gameLevelsManager->CurrentLevel().FightModeConfig();
    // A level with no fight config gives a null pointer here; the cast then yields null too, and
    // the ordinary boss HUD is chosen.
    const bool bonus = dynamic_cast<const Core::Configs::Modes::BonusFightModeConfig*>(fight) != nullptr;
    const std::string name = bonus ? GameScenes::BonusLevelBossFightUI : GameScenes::BossFightUI;
    // Subscribed before the request: a panel already loaded reports at once.
    _sceneLoaded = _gameUIManager->OnSceneLoaded.Subscribe(
        [this, name, onComplete = std::move(onComplete)](const std::string& loaded) {
            // Loads of other panels pass by and leave the subscription waiting for its own name.
            if (loaded != name) {
                return;
            }
            // The handler goes with its subscription: keep what it runs first.
            std::function<void()> done = onComplete;
            _sceneLoaded.Reset();
            if (done) {
                done();
            }
        });
    // Without a fight config the HUD still opens, with a default boss context.
    const Core::Configs::BossContext context =
        fight != nullptr ? fight->FightModeContext() : Core::Configs::BossContext{};
    const Core::Configs::PlayerContext& player = _playerMetaService->PlayerContext();
    if (bonus) {
        // Both records take the enemy's stats before the player's, the reverse of this factory's
        // constructor. The two share one type, so the compiler would not notice a swap.
        _gameUIManager->ShowUiPanel(name, true,
                                    std::make_shared<BonusLevelGameEquipmentData>(
                                        _enemyStats, _playerStats, *_tempWallet, player, context));
    } else {
        _gameUIManager->ShowUiPanel(
            name, true,
            std::make_shared<GameEquipmentData>(_enemyStats, _playerStats, player, context, false));
    }
}

} // namespace UI::Panels
