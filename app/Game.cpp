/*
 * Binds one shared GameApplication to the start, report and failure hooks; each closure holds a
 * share, so the game lives until the last hook is gone.
 */
#include "app/Game.h"

#include "game/shell/bootstrap/GameApplication.h"

#include <memory>

namespace Orvelle::App {

GameHooks MakeGameHooks(std::filesystem::path configFolder) {
    auto game = std::make_shared<Core::Bootstrap::GameApplication>(std::move(configFolder));
    GameHooks hooks;
    hooks.start = [game](Engine::Runtime& runtime) {
        game->Start(runtime);
        return true;
    };
    hooks.report = [game](std::ostream& out) { game->Report(out); };
    hooks.failure = [game] { return game->Failure(); };
    return hooks;
}

} // namespace Orvelle::App
