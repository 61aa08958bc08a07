#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/platforms/EquippingPlatformBase.h"

#include <vector>

namespace Core::Environment {

/// A platform made of several parts of which one is active: the stage is played on the active part,
/// every part is set up and paused together. An index outside the list (-1 before a level has
/// chosen) means no active part: no spawn areas, and starting the stage starts nothing.
class MultiEquippingPlatform : public EquippingPlatformBase {
public:
    void SetSubPlatforms(std::vector<EquippingPlatformBase*> subPlatforms);
    [[nodiscard]] const std::vector<Engine::Ref<EquippingPlatformBase>>& SubPlatforms() const {
        return _subPlatforms;
    }

    [[nodiscard]] Environment::BossBehindDoorSpawnArea* BossBehindDoorSpawnArea() const override;
    [[nodiscard]] Environment::AIPlayersSpawnArea* AIPlayersSpawnArea() const override;
    [[nodiscard]] Environment::PlayerSpawnArea* PlayerSpawnArea() const override;
    /// Sets up every part.
    void Init(CollectableMoneyPool& moneyPool, Levels::GameLevelsManager& gameLevelsManager) override;
    /// Starts the active part only.
    void StartStage() override;
    /// Pauses every part.
    void SetPause(bool pause) override;
    virtual void SetActiveSubPlatformIndex(int index, bool unlockImmediate);

    [[nodiscard]] int ActiveSubPlatformIndex() const { return _activeSubPlatform; }
    /// The active part, or null for an index outside the list.
    [[nodiscard]] EquippingPlatformBase* SubPlatform() const;

protected:
    std::vector<Engine::Ref<EquippingPlatformBase>> _subPlatforms;
    int _activeSubPlatform = 0;
    Levels::GameLevelsManager* _gameLevelsManager = nullptr;
};

} // namespace Core::Environment
