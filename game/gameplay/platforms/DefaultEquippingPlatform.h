#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"
#include "game/gameplay/platforms/SpawnArea.h"

namespace Core::Environment {

/// A single platform with its three spawn areas, found among the template's children when it
/// wakes. The pedestals, money spawn points and boosters it carries join it with their own pieces.
class DefaultEquippingPlatform : public EquippingPlatformBase {
public:
    [[nodiscard]] Environment::BossBehindDoorSpawnArea* BossBehindDoorSpawnArea() const override {
        return _bossBehindDoorSpawnArea.Get();
    }
    [[nodiscard]] Environment::AIPlayersSpawnArea* AIPlayersSpawnArea() const override {
        return _aIPlayersSpawnArea.Get();
    }
    [[nodiscard]] Environment::PlayerSpawnArea* PlayerSpawnArea() const override {
        return _playerSpawnArea.Get();
    }
    /// Remembers the level manager.
    void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) override;
    void StartStage() override { _started = true; }
    void SetPause(bool pause) override { _paused = pause; }

    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    [[nodiscard]] Levels::GameLevelsManager* GameLevelsManager() const { return _gameLevelsManager; }

protected:
    void Awake() override;

private:
    Engine::Ref<Environment::PlayerSpawnArea> _playerSpawnArea;
    Engine::Ref<Environment::AIPlayersSpawnArea> _aIPlayersSpawnArea;
    Engine::Ref<Environment::BossBehindDoorSpawnArea> _bossBehindDoorSpawnArea;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
    bool _started = false;
    bool _paused = false;
};

/// Marks the root of a fight scene's platform template.
class FightPlatform final : public Engine::Component {};

} // namespace Core::Environment
