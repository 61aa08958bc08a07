#pragma once

#include "game/gameplay/entities/MovementBase.h"
#include "game/gameplay/entities/enemies/ai/AIMovementStateMachine.h"
#include "game/shell/configs/AIIntelligenceConfig.h"

#include <memory>

namespace Core::Environment {
class DefaultEquippingPlatform;
class ResourcesBackpack;
} // namespace Core::Environment
namespace Tools {
class Timer;
}

namespace Core::Entities::Enemies {

class AIBossPlayer;

/// The AI rival's legs on the equipping platform: its state machine decides every physics step
/// while the rival may move and is not paused. While it may not move its backpack's coins wait in
/// the air and its pick-up sphere takes none.
class AIEquipmentStageMovement final : public MovementBase {
public:
    /// The base movement's set-up, then the machine over the platform, the rival's backpack and the
    /// stage timer, starting by collecting money.
    void Init(AIBossPlayer& aiBossPlayer, const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
              AnimatorInterlayer* animator, Environment::DefaultEquippingPlatform& platform,
              float movementSpeed, float rotationSpeed);
    /// The stage timer (the scene's, found when injected).
    void SetGameTimer(const Tools::Timer* timer) { _gameTimer = timer; }

    void SetCanMove(bool canMove) override;
    /// Walks toward `target` on the ground; within a few centimetres it stops.
    void MoveTo(Engine::Vector3 target);

    [[nodiscard]] AIMovementStateMachine* StateMachine() const { return _stateMachine.get(); }

protected:
    void Construct(Engine::DiContainer& container) override;
    void FixedUpdate() override;

private:
    const Tools::Timer* _gameTimer = nullptr;
    Environment::ResourcesBackpack* _moneyBackpack = nullptr;
    std::unique_ptr<AIMovementStateMachine> _stateMachine;
    Environment::DefaultEquippingPlatform* _platform = nullptr;
    Configs::Modes::AIIntelligenceSettings _intelligenceSettings;
};

} // namespace Core::Entities::Enemies
