#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/scenes/ScenesSwitcherView.h"

#include <deque>
#include <functional>
#include <string>

namespace Core::Levels {
class GameLevelsManager;
}

namespace Core::Scenes {

/// The only way from one gameplay scene to the next: the curtain closes, `curtainClosed` runs, the
/// new scene loads, the old one unloads, the new scene's SceneBootstrap is initialised, the curtain
/// opens and `onComplete` runs. A switch requested while another is under way waits for it.
class ScenesSwitcher : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* EquipmentScene = "EquipmentStageScene";
    static constexpr const char* Bootstrap = "Bootstrap";

    void SetView(ScenesSwitcherView* view);
    [[nodiscard]] ScenesSwitcherView* View() const { return _view.Get(); }

    /// Keeps the level manager, which names the current level's fight scene.
    void Init(Levels::GameLevelsManager& gameLevelsManager);

    /// Returns at once; both callbacks are optional.
    void SwitchToSceneByName(std::string sceneName, Callback curtainClosed = {}, Callback onComplete = {});
    void SwitchToEquipmentScene(Callback curtainClosed = {}, Callback onComplete = {});
    /// Switches to the current level's fight scene.
    void SwitchToFightModeScene(Callback curtainClosed = {}, Callback onComplete = {});

    /// True from a switch's request until its onComplete has run, and while more are waiting.
    [[nodiscard]] bool IsSwitching() const { return _switching; }
    [[nodiscard]] size_t QueuedCount() const { return _queue.size(); }

private:
    struct Request {
        std::string sceneName;
        Callback curtainClosed;
        Callback onComplete;
    };

    void StartNext();
    Engine::Task<void> Loading(std::string sceneName, Callback onComplete);
    void Finish(const Callback& onComplete);

    Engine::Ref<ScenesSwitcherView> _view;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    std::deque<Request> _queue;
    bool _switching = false;
};

} // namespace Core::Scenes
