/*
 * Runs scene switches one at a time from a first-in, first-out queue. A request goes from
 * SwitchToSceneByName to StartNext, which closes the curtain, then to Loading, which loads and
 * initialises the scene and opens the curtain, and last to Finish, which starts the next request.
 * _switching goes up when a request is taken and comes down only when StartNext finds the queue
 * empty, so each switch must reach Finish for later ones to run. Without a view the same steps run
 * with no fades.
 */
#include "game/shell/scenes/ScenesSwitcher.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "game/shell/bootstrap/SceneBootstrap.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcherView.h"

#include <exception>
#include <utility>

namespace Core::Scenes {

void ScenesSwitcher::SetView(ScenesSwitcherView* view) {
    _view = view;
}

void ScenesSwitcher::Init(Levels::GameLevelsManager& gameLevelsManager) {
    _gameLevelsManager = &gameLevelsManager;
}

void ScenesSwitcher::SwitchToSceneByName(std::string sceneName, Callback curtainClosed, Callback onComplete) {
    _queue.push_back({std::move(sceneName), std::move(curtainClosed), std::move(onComplete)});
    // A request made inside a callback of the running switch finds the flag still set and only
    // queues; Finish picks it up.
    if (!_switching) {
        StartNext();
    }
}

void ScenesSwitcher::SwitchToEquipmentScene(Callback curtainClosed, Callback onComplete) {
    SwitchToSceneByName(EquipmentScene, std::move(curtainClosed), std::move(onComplete));
}

void ScenesSwitcher::SwitchToFightModeScene(Callback curtainClosed, Callback onComplete) {
    // Nothing is queued in this case, so neither callback runs.
    if (_gameLevelsManager == nullptr) {
        Engine::Debug::LogError("ScenesSwitcher has no level manager: the fight scene is unknown");
        return;
    }
    // The name is read now, so a level change while the request waits does not alter its scene.
    SwitchToSceneByName(_gameLevelsManager->CurrentLevel().FightSceneName(), std::move(curtainClosed),
                        std::move(onComplete));
}

void ScenesSwitcher::StartNext() {
    if (_queue.empty()) {
        _switching = false;
        return;
    }
    _switching = true;
    // Taken off the queue before the fade, so QueuedCount leaves out the running switch: one
    // running and two waiting give 2.
    Request request = std::move(_queue.front());
    _queue.pop_front();
    // The fade can outlast this component, so the continuation tests a Ref instead of relying on
    // `this`.
    Engine::Ref<ScenesSwitcher> self = this;
    auto next = [self, request = std::move(request)] {
        // A caller's callback that throws must not leave the switch half done.
        if (request.curtainClosed) {
            Engine::Guarded(request.curtainClosed, "a scene switch's curtain-closed callback");
        }
        if (self) {
            self->Loading(request.sceneName, request.onComplete).Forget();
        }
    };
    if (ScenesSwitcherView* view = _view.Get()) {
        view->FadeOut(std::move(next));
    } else {
        next();
    }
}

// The parameters are taken by value because the coroutine can outlive the request they come from.
Engine::Task<void> ScenesSwitcher::Loading(std::string sceneName, Callback onComplete) {
    Engine::Ref<ScenesSwitcher> self = this;
    Bootstrap::SceneBootstrap* bootstrap = nullptr;
    bool loaded = false;
    try {
        bootstrap = co_await SceneLoader::LoadScene(sceneName);
        loaded = true;
    } catch (...) {
        Engine::Debug::LogException("loading the scene \"" + sceneName + "\"", std::current_exception());
    }
    // The component may have been destroyed during the await; its members must not be touched
    // after that.
    if (!self) {
        co_return;
    }
    // `loaded` keeps a failed load, already logged above, from also being reported as a missing
    // bootstrap.
    if (loaded && bootstrap == nullptr) {
        Engine::Debug::LogError("The scene \"" + sceneName + "\" has no SceneBootstrap on a root object");
    }
    if (bootstrap != nullptr) {
        Engine::Guarded([bootstrap] { bootstrap->Init(); },
                        [&] { return "initialising the scene \"" + sceneName + "\""; });
    }
    // A failed switch still opens the curtain and lets the next one run, but reports no completion.
    Callback completion = bootstrap != nullptr ? std::move(onComplete) : Callback{};
    auto done = [self, completion = std::move(completion)] {
        if (self) {
            self->Finish(completion);
        }
    };
    if (ScenesSwitcherView* view = _view.Get()) {
        view->FadeIn(std::move(done));
    } else {
        done();
    }
}

void ScenesSwitcher::Finish(const Callback& onComplete) {
    if (onComplete) {
        Engine::Guarded(onComplete, "a scene switch's completion callback");
    }
    // Comes after the callback, so a switch requested there is already in the queue.
    StartNext();
}

} // namespace Core::Scenes
