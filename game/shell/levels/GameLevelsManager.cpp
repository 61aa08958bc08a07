/*
 * Turns one level index into a playable level and drives the scene switches around it.
 * SetCurrentLevelIndex is the centre: it derives the position in the informer list and swaps that
 * list between the authored levels and a generated batch, and CurrentLevel, the stage calls and
 * the pause then read from it. Loads that move to another level set the index first and then go
 * through LoadLevel, which refreshes progress and heroes for the new index before switching
 * scenes. Until ReadSave or another call sets the index there is no list, and CurrentLevel throws.
 */
#include "game/shell/levels/GameLevelsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/levels/UnlimitLevelsService.h"
#include "game/shell/scenes/ScenesSwitcher.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Levels {

GameLevelsManager::GameLevelsManager(const Configs::Levels::LevelsData& levelsData,
                                     Scenes::ScenesSwitcher& scenesSwitcher,
                                     GameProgressService& gameProgressService,
                                     Entities::Player::PlayerMetaService* playerMetaService)
    : _levelsData(&levelsData), _scenesSwitcher(&scenesSwitcher), _gameProgressService(&gameProgressService),
      _playerMetaService(playerMetaService) {
    // At least one level is also what keeps `value % count` in SetCurrentLevelIndex from dividing
    // by zero.
    if (_levelsData->Levels().empty()) {
        throw std::invalid_argument("The level list has no level: the game cannot be played");
    }
    // Comes after the check, so a constructor that throws leaves no pointer to a dead manager in
    // the progress service.
    _gameProgressService->SetGameLevelsManager(*this);
}

void GameLevelsManager::Construct(Engine::DiContainer& container) {
    Construct(container.Resolve<UnlimitLevelsService>(), container.Resolve<Heroes::SwitchCharacterService>());
}

// Until this has run, LoadLevel skips the hero refresh and an index past the authored levels
// throws, because no service can generate its batch.
void GameLevelsManager::Construct(UnlimitLevelsService& unlimitLevelsService,
                                  Heroes::SwitchCharacterService& switchCharacterService) {
    _unlimitLevelsService = &unlimitLevelsService;
    _switchCharacterService = &switchCharacterService;
}

void GameLevelsManager::EquippingStageInit(Engine::Transform* parent) {
    GameModeBuilderBase& level = CurrentLevel();
    level.CreatePlatform(parent);
    // The authored list is as long as LevelsCount, so an index on an authored level never passes
    // this test. The platform must already exist here and in the builder's scene setup below.
    if (_unlimitLevelsService != nullptr && _currentLevelIndex >= static_cast<int>(LevelInformers().size())) {
        _unlimitLevelsService->InitGameModeBuilder(level, _currentLevelIndex);
    }
    level.EquippingStageSceneInit({std::any(parent)});
}

void GameLevelsManager::EquippingStageStart() {
    CurrentLevel().EquippingProcessStart();
}

int GameLevelsManager::LevelsCount() const {
    return static_cast<int>(_levelsData->Levels().size());
}

// With 10 authored levels, index 23 gives position 3 in the batch that starts at 20; 27 keeps that
// batch, 30 generates the next one, and 9 brings the authored list back. Both indices are stored
// before a list is built, since GenerateNewLevelInformers reads them.
void GameLevelsManager::SetCurrentLevelIndex(int value) {
    value = std::clamp(value, 0, MaxLevelIndex);
    const int count = LevelsCount();
    _currentLevelIndex = value;
    _currentClampedLevelIndex = value;
    if (value >= count) {
        _currentClampedLevelIndex = value % count;
        // A new batch whenever the index is not in the batch held (stepping one level at a time,
        // that is when it wraps to the start of the list), or when none is held yet.
        if (!_levelInformers || _batchStart != value - _currentClampedLevelIndex) {
            GenerateNewLevelInformers();
        }
    } else if (!_levelInformers || _batchStart != -1) {
        InitPersistentLevels();
    }
}

// The result belongs to the index of the moment; fetch it again after a level change, which may
// pick another entry or replace the whole list.
GameModeBuilderBase& GameLevelsManager::CurrentLevel() const {
    if (!_levelInformers) {
        throw std::logic_error("GameLevelsManager: the current level is read before the level index was set");
    }
    return *(*_levelInformers)[static_cast<size_t>(_currentClampedLevelIndex)].GameModeBuilder;
}

const std::vector<LevelInformer>& GameLevelsManager::LevelInformers() const {
    // Lets the method return a reference before the first list exists.
    static const std::vector<LevelInformer> none;
    return _levelInformers ? *_levelInformers : none;
}

void GameLevelsManager::InitPersistentLevels() {
    std::vector<LevelInformer> informers;
    // A shared_ptr made from an empty owner points at the level but never deletes it, so the
    // assets must outlive the informers.
    for (const Configs::Levels::GameLevelConfigBase* level : _levelsData->Levels()) {
        // Authored configurations belong to the assets; the informer only borrows them.
        informers.emplace_back(
            std::shared_ptr<const Configs::Levels::GameLevelConfigBase>(std::shared_ptr<void>(), level),
            *this);
    }
    _levelInformers = std::move(informers);
    _batchStart = -1;
    _gameProgressService->InitProgressData(*_levelInformers);
}

void GameLevelsManager::GenerateNewLevelInformers() {
    if (_unlimitLevelsService == nullptr) {
        throw std::logic_error(
            "GameLevelsManager: generated levels are needed before the service that makes them");
    }
    // The batch needs an entry for every wrapped position, since CurrentLevel indexes it without a
    // bounds check.
    _levelInformers = _unlimitLevelsService->GenerateLevels(*this, _currentLevelIndex);
    _batchStart = _currentLevelIndex - _currentClampedLevelIndex;
    _gameProgressService->InitProgressData(*_levelInformers);
}

void GameLevelsManager::LoadLevel(Callback curtainClosed, Callback onComplete) {
    _gameProgressService->UpdateAllData();
    if (_switchCharacterService != nullptr) {
        _switchCharacterService->UpdateAllDataOpenCharacterList();
    }
    // Runs after the switch, so the manager must still be alive then. The caller's callback goes
    // before the event, and the index is read at that moment, not when the load was asked for.
    auto done = [this, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        LevelChanged.Raise(CurrentLevelIndex());
    };
    _scenesSwitcher->SwitchToEquipmentScene(std::move(curtainClosed), std::move(done));
}

void GameLevelsManager::LoadNextLevel(Callback curtainClosed, Callback onComplete) {
    // At MaxLevelIndex the clamp holds the index, so the same level loads again.
    SetCurrentLevelIndex(Engine::Mathf::SaturatingAdd(CurrentLevelIndex(), 1));
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

// The index and the list stay as they are, so a generated level is replayed from the same batch.
void GameLevelsManager::ReloadThisLevel(Callback curtainClosed, Callback onComplete) {
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

void GameLevelsManager::LoadFight(Callback curtainClosed, Callback onComplete) {
    auto closed = [this, curtainClosed = std::move(curtainClosed)] {
        if (curtainClosed) {
            curtainClosed();
        }
        FightLaunched.Raise();
    };
    // The scene name is taken from the level current at the call, before the curtain closes.
    // LevelChanged is not raised on this path.
    _scenesSwitcher->SwitchToSceneByName(CurrentLevel().FightSceneName(), std::move(closed),
                                         std::move(onComplete));
}

void GameLevelsManager::LoadNextLevelDebug(Callback curtainClosed, Callback onComplete) {
    SetCurrentLevelIndex(std::max(0, Engine::Mathf::SaturatingAdd(CurrentLevelIndex(), 1)));
    // SetCurrentLevelIndex guarantees a list here, but sets up the progress data only when it
    // builds one; this covers a step within the same list.
    _gameProgressService->InitProgressData(*_levelInformers);
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

void GameLevelsManager::LoadPreviousLevelDebug(Callback curtainClosed, Callback onComplete) {
    SetCurrentLevelIndex(std::max(0, CurrentLevelIndex() - 1));
    _gameProgressService->InitProgressData(*_levelInformers);
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

void GameLevelsManager::LoadSetLevelDebug(int level, Callback curtainClosed, Callback onComplete) {
    // `level` counts from 1: 5 becomes index 4, and 0 or less becomes index 0. Saturating keeps
    // the lowest int from wrapping round to a huge level.
    SetCurrentLevelIndex(std::max(0, Engine::Mathf::SaturatingAdd(level, -1)));
    _gameProgressService->InitProgressData(*_levelInformers);
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

void GameLevelsManager::LoadLevelByIndexDebug(int index, Callback curtainClosed, Callback onComplete) {
    SetCurrentLevelIndex(std::max(0, index));
    LoadLevel(std::move(curtainClosed), std::move(onComplete));
}

void GameLevelsManager::SetPause(bool pause) {
    // A pause may arrive before the index is set, when CurrentLevel would throw.
    if (WasInit()) {
        CurrentLevel().SetPause(pause);
    }
}

void GameLevelsManager::ReadSave(const Save::PlayerSaveData& saveData) {
    int index = saveData.LevelIndex;
    if (index < 0 || index > MaxLevelIndex) {
        const int kept = std::clamp(index, 0, MaxLevelIndex);
        Engine::Debug::LogWarning("The saved level index " + std::to_string(index) +
                                  " is out of range; level " + std::to_string(kept + 1) + " is played");
        index = kept;
    }
    // Builds the list as well, so a save past the authored levels can be read only after Construct
    // has supplied the generating service.
    SetCurrentLevelIndex(index);
}

void GameLevelsManager::WriteSave(Save::PlayerSaveData& saveData) {
    saveData.LevelIndex = CurrentLevelIndex();
}

} // namespace Core::Levels
