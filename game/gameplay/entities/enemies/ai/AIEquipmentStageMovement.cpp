/*
 * Moves the rival on the equipping platform: each physics step hands control to the state machine,
 * whose states answer by calling MoveTo or Stop here. Init has to come before any of that, since
 * it creates the machine and learns the money backpack that SetCanMove locks. The timer must be
 * known before Init, because the machine receives the pointer when it is built.
 */
#include "game/gameplay/entities/enemies/ai/AIEquipmentStageMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/shell/tools/Timer.h"

namespace Core::Entities::Enemies {

namespace {
// Closer than this to where it walks, the rival stands.
constexpr float ArrivedDistance = 0.05f;
} // namespace

void AIEquipmentStageMovement::Construct(Engine::DiContainer& container) {
    if (_gameTimer == nullptr) {
        _gameTimer = container.TryResolve<Tools::Timer>();
    }
}

void AIEquipmentStageMovement::Init(AIBossPlayer& aiBossPlayer,
                                    const Configs::Modes::AIIntelligenceSettings& intelligenceSettings,
                                    AnimatorInterlayer* animator,
                                    Environment::DefaultEquippingPlatform& platform, float movementSpeed,
                                    float rotationSpeed) {
    MovementBase::Init(animator, movementSpeed, rotationSpeed);
    _intelligenceSettings = intelligenceSettings;
    _platform = &platform;
    _moneyBackpack = aiBossPlayer.ResourcesBackpack();
    // No machine is made without a backpack, and until one exists FixedUpdate has nothing to run.
    if (_moneyBackpack == nullptr) {
        return;
    }
    // The machine is given the copy of the settings kept here, so nothing in it depends on how
    // long the caller's object lives.
    _stateMachine = std::make_unique<AIMovementStateMachine>(platform, *_moneyBackpack, *this,
                                                             _intelligenceSettings, _gameTimer);
    _stateMachine->Enter<CollectingMoneyState>();
}

void AIEquipmentStageMovement::SetCanMove(bool canMove) {
    MovementBase::SetCanMove(canMove);
    if (_moneyBackpack != nullptr) {
        _moneyBackpack->SetLockCollecting(!canMove);
    }
    // A locked backpack still takes the coins it touches: a rival waiting for the stage on the
    // money points would start with a head start, so its pick-up sphere sleeps meanwhile.
    for (auto* trigger :
         GetGameObject()->GetComponentsInChildren<Environment::CollectableResourcesTrigger>(true)) {
        if (auto* sphere = trigger->GetComponent<Engine::Collider>()) {
            sphere->SetEnabled(canMove);
        }
    }
    // FixedUpdate no longer runs the states once movement is forbidden, so the walk in progress
    // has to be ended here.
    if (!canMove) {
        Stop();
    }
}

void AIEquipmentStageMovement::MoveTo(Engine::Vector3 target) {
    Engine::Vector3 direction = target - GetTransform()->Position();
    direction.y = 0.0f;
    // Squares are compared to spare a root: the limit is 0.0025, so an offset of 0.04 along x
    // (0.0016) stops and one of 0.06 (0.0036) walks on. Height was dropped first and cannot delay
    // arrival.
    if (direction.SqrMagnitude() <= ArrivedDistance * ArrivedDistance) {
        Stop();
        return;
    }
    Move(direction);
}

void AIEquipmentStageMovement::FixedUpdate() {
    // While movement is forbidden the active state is kept but not updated, so it carries on from
    // there afterwards.
    if (CanMove() && _stateMachine) {
        _stateMachine->UpdateMachine();
    }
}

} // namespace Core::Entities::Enemies
