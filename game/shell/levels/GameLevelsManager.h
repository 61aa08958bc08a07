#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/shell/configs/LevelsData.h"
#include "game/shell/levels/LevelInformer.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/tools/IPauseHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {
class DiContainer;
}
namespace Engine {
class Transform;
}
namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Entities::Player {
class PlayerMetaService;
}

namespace Core::Levels {

class GameProgressService;
class UnlimitLevelsService;

/// The player's place on the level road: the level index, the list of informers that turns it
/// into a playable level (the authored levels, or a batch of generated ones past them), and the
/// loading of a level's equipping scene and of its fight scene.
class GameLevelsManager : public Pause::IPauseHandler,
                          public Save::ISaveReader<Save::PlayerSaveData>,
                          public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    using Callback = std::function<void()>;

    /// The highest level index kept: a saved index above it is lowered to it, so level numbers
    /// and batch indices never overflow.
    static constexpr int MaxLevelIndex = 1'000'000'000;

    /// Raised with the level index once a level's equipping scene has faded in.
    Engine::Event<int> LevelChanged;
    /// Raised when the curtain has closed on the way to a fight.
    Engine::Event<> FightLaunched;

    /// Registers itself with the progress service. Throws std::invalid_argument for a level list
    /// with no level. The meta service reaches the levels' builders (the AI rivals' earning).
    GameLevelsManager(const Configs::Levels::LevelsData& levelsData, Scenes::ScenesSwitcher& scenesSwitcher,
                      GameProgressService& gameProgressService,
                      Entities::Player::PlayerMetaService* playerMetaService = nullptr);
    GameLevelsManager(const GameLevelsManager&) = delete;
    GameLevelsManager& operator=(const GameLevelsManager&) = delete;

    /// Takes the services the container provides once they exist.
    void Construct(Engine::DiContainer& container);
    void Construct(UnlimitLevelsService& unlimitLevelsService,
                   Heroes::SwitchCharacterService& switchCharacterService);

    [[nodiscard]] int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Sets the level index (0 for level 1), building the authored list or a generated batch as
    /// needed. Negative values count as 0.
    void SetCurrentLevelIndex(int value);
    [[nodiscard]] int CurrentClampedLevelIndex() const { return _currentClampedLevelIndex; }
    /// The current level's builder; throws std::logic_error before the level index is first set.
    [[nodiscard]] GameModeBuilderBase& CurrentLevel() const;
    [[nodiscard]] bool WasInit() const { return _levelInformers.has_value(); }
    [[nodiscard]] const std::vector<LevelInformer>& LevelInformers() const;
    /// The number of authored levels.
    [[nodiscard]] int LevelsCount() const;

    /// Refreshes the progress and the open heroes, then switches to the equipping scene; once it
    /// has faded in, `onComplete` runs and LevelChanged is raised.
    void LoadLevel(Callback curtainClosed = {}, Callback onComplete = {});
    void LoadNextLevel(Callback curtainClosed = {}, Callback onComplete = {});
    void ReloadThisLevel(Callback curtainClosed = {}, Callback onComplete = {});
    /// Switches to the current level's fight scene; when the curtain has closed, `curtainClosed`
    /// runs and FightLaunched is raised.
    void LoadFight(Callback curtainClosed = {}, Callback onComplete = {});

    void LoadNextLevelDebug(Callback curtainClosed = {}, Callback onComplete = {});
    void LoadPreviousLevelDebug(Callback curtainClosed = {}, Callback onComplete = {});
    void LoadSetLevelDebug(int level, Callback curtainClosed = {}, Callback onComplete = {});
    void LoadLevelByIndexDebug(int index, Callback curtainClosed = {}, Callback onComplete = {});

    /// Builds the current level's platform under `parent`, reprices it on a generated level, then
    /// lets the level's builder set up its pieces of the scene.
    void EquippingStageInit(Engine::Transform* parent);
    /// The stage has started: the level's builder starts its platform and rivals.
    void EquippingStageStart();
    [[nodiscard]] Entities::Player::PlayerMetaService* PlayerMetaService() const {
        return _playerMetaService;
    }

    /// Passes the pause to the current level's builder.
    void SetPause(bool pause) override;
    /// Takes the saved level index; a negative one starts at level 1 with a warning.
    void ReadSave(const Save::PlayerSaveData& saveData) override;
    /// Stores the level index as reached, not wrapped to the authored levels.
    void WriteSave(Save::PlayerSaveData& saveData) override;

private:
    void InitPersistentLevels();
    void GenerateNewLevelInformers();

    const Configs::Levels::LevelsData* _levelsData;
    Engine::Ref<Scenes::ScenesSwitcher> _scenesSwitcher;
    GameProgressService* _gameProgressService;
    Entities::Player::PlayerMetaService* _playerMetaService;
    UnlimitLevelsService* _unlimitLevelsService = nullptr;
    Heroes::SwitchCharacterService* _switchCharacterService = nullptr;
    std::optional<std::vector<LevelInformer>> _levelInformers;
    // The first level index the current generated batch stands for; -1 for the authored list.
    int _batchStart = -1;
    int _currentClampedLevelIndex = 0;
    int _currentLevelIndex = 0;
};

} // namespace Core::Levels
