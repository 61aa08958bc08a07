#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/data/NotifiedProperty.h"
#include "game/shell/scenes/ScenesSwitcher.h"

#include <memory>
#include <string>

namespace Core::Levels {
class GameLevelsManager;
class GameProgressService;
} // namespace Core::Levels
namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Save {
class SaveLoadSystemTrigger;
}
namespace Core::Settings {
class SettingsService;
}
namespace UI::Panels {
class GameUIManager;
}

namespace Core::Bootstrap {

/// The start-up of the game, on the first scene "Bootstrap": it shows the loading panel, runs its
/// five steps (preload, data, settings, the SDK wait, the first scene) publishing its progress from
/// 0 to 1, and hands over to the scene switcher. It survives scene loads; when it is destroyed, at
/// shutdown, it writes every hero record.
class GameBootstrap : public Engine::Component {
public:
    static constexpr const char* BootstrapScene = "Bootstrap";

    /// The loading progress: 0 when the object wakes, then each step's value.
    [[nodiscard]] const std::shared_ptr<Orvelle::Core::NotifiedProperty<float>>& ProgressLoading() const {
        return _progressLoading;
    }
    /// True once the sequence has sent its last step.
    [[nodiscard]] bool IsFinished() const { return _finished; }
    /// Why a step of the sequence threw, which ends the sequence and asks the application to quit;
    /// empty while all goes well.
    [[nodiscard]] const std::string& Failure() const { return _failure; }

protected:
    void Awake() override;
    void Construct(Engine::DiContainer& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Sequence();
    void InitPreload();
    void InitData();
    void InitSettingProject();
    Engine::Task<void> InitNimbra();
    Engine::Task<void> InitProject();
    void CheckVersions();
    void Fail(const std::string& what);

    std::shared_ptr<UI::Panels::GameUIManager> _gameUIManager;
    Engine::Ref<Scenes::ScenesSwitcher> _scenesSwitcher;
    std::shared_ptr<Levels::GameLevelsManager> _gameLevelsManager;
    std::shared_ptr<Heroes::SwitchCharacterService> _switchCharacterService;
    std::shared_ptr<Save::SaveLoadSystemTrigger> _saveLoadSystemTrigger;
    std::shared_ptr<Levels::GameProgressService> _gameProgressService;
    std::shared_ptr<Settings::SettingsService> _settingsService;
    std::shared_ptr<Orvelle::Core::NotifiedProperty<float>> _progressLoading;
    bool _finished = false;
    std::string _failure;
};

} // namespace Core::Bootstrap
