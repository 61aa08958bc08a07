/*
 * Gives gameplay scenes their shared services, applies the current level's stats and look in Init,
 * and sends both pause and quit through SaveProgress.
 */
#include "game/shell/bootstrap/SceneBootstrap.h"

#include "engine/core/Guarded.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/save/SaveLoadSystemTrigger.h"
#include "game/shell/settings/VisualSettingService.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Bootstrap {

void SceneBootstrap::Construct(Engine::DiContainer& container) {
    _gameLevelsManager = container.ResolveShared<Levels::GameLevelsManager>();
    _gameUIManager = container.ResolveShared<UI::Panels::GameUIManager>();
    _playerWallet = container.ResolveShared<Meta::Wallet>();
    _playerMetaService = container.ResolveShared<Entities::Player::PlayerMetaService>();
    _visualSettingService = container.ResolveShared<Visual::VisualSettingService>();
    _routineRunner = &container.Resolve<IRoutineRunner>();
    _saveLoadSystemTrigger = container.ResolveShared<Save::SaveLoadSystemTrigger>();
}

void SceneBootstrap::Init() {
    Levels::GameModeBuilderBase& level = _gameLevelsManager->CurrentLevel();
    // Both conditions are needed: a level that asks for a reset but names no stats table leaves
    // the current stats as they are.
    if (level.ResetStatsThisLevel() && level.NewStatsLevels() != nullptr) {
        _playerMetaService->ResetStats(*level.NewStatsLevels());
    }
    _visualSettingService->SetVisualSetting(level.VisualSetting());
}

void SceneBootstrap::SaveProgress() {
    // Pause or quit can arrive before Construct has resolved the services; there is nothing to
    // save through then.
    if (!_saveLoadSystemTrigger) {
        return;
    }
    Engine::Guarded([this] { _saveLoadSystemTrigger->Save(); }, "saving the records");
}

void SceneBootstrap::OnApplicationPause(bool) {
    SaveProgress();
}

void SceneBootstrap::OnApplicationQuit() {
    // Saving comes first, so the records are written before a derived scene's Dispose tears
    // anything down.
    SaveProgress();
    Dispose();
}

} // namespace Core::Bootstrap
