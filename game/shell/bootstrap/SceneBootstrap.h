#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Core::Levels {
class GameLevelsManager;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}
namespace Core::Meta {
class Wallet;
}
namespace Core::Visual {
class VisualSettingService;
}
namespace Core::Save {
class SaveLoadSystemTrigger;
}
namespace UI::Panels {
class GameUIManager;
}

namespace Core::Bootstrap {

class IRoutineRunner;

/// The root component of every gameplay scene. The scene switcher calls Init once the scene has
/// loaded and the previous gameplay scene is gone. Every record is saved when the application is
/// paused, resumed or quits. Dispose runs when the object is destroyed with its scene and when the
/// application quits, so every Dispose tolerates a second call.
class SceneBootstrap : public Engine::Component {
public:
    /// Resets the meta stats when the current level asks for it, then makes the level's look current.
    virtual void Init();
    virtual void Dispose() {}
    /// Saves every record.
    void SaveProgress();

protected:
    void Construct(Engine::DiContainer& container) override;
    void OnDestroy() override { Dispose(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::shared_ptr<Levels::GameLevelsManager> _gameLevelsManager;
    std::shared_ptr<UI::Panels::GameUIManager> _gameUIManager;
    std::shared_ptr<Meta::Wallet> _playerWallet;
    std::shared_ptr<Entities::Player::PlayerMetaService> _playerMetaService;
    std::shared_ptr<Visual::VisualSettingService> _visualSettingService;
    IRoutineRunner* _routineRunner = nullptr;
    std::shared_ptr<Save::SaveLoadSystemTrigger> _saveLoadSystemTrigger;
};

} // namespace Core::Bootstrap
