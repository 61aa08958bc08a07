/*
 * Runs the duel's turns as states that hand over to each other through timed delays. The hero's
 * state waits for a tap, strikes and then starts its delay, while the enemy's state strikes on
 * entry and starts its delay at once. The opening pause and both turns move on to the machine's
 * next state, whereas the reviving pause names the hero's turn as its target. Each state that
 * starts a delay stops it on exit, so a turn that was cut short can't move the machine later.
 */
#include "game/gameplay/battle/BattleStates.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/attack/DamageDealer.h"
#include "game/gameplay/entities/attack/EntityAttack.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/input/IClickNotifier.h"

#include <cmath>
#include <functional>
#include <memory>

namespace Core::Battles {

namespace {

// The handle is cleared even when there is no runner to stop it, so a second call finds nothing
// left to stop.
void StopDelay(const Engine::Ref<Bootstrap::IRoutineRunner>& routineRunner,
               Bootstrap::RoutineHandle& handle) {
    Bootstrap::IRoutineRunner* runner = routineRunner.Get();
    if (runner != nullptr && handle.IsSet()) {
        runner->StopRoutine(handle);
    }
    handle = {};
}

// A delay on the runner while it lives; none once it is gone (its scene ended the fight).
Bootstrap::RoutineHandle StartDelay(const Engine::Ref<Bootstrap::IRoutineRunner>& routineRunner,
                                    float seconds, std::function<void()> callback) {
    Bootstrap::IRoutineRunner* runner = routineRunner.Get();
    return runner != nullptr ? Tools::RoutineRunnerExtensions::Delay(*runner, seconds, std::move(callback))
                             : Bootstrap::RoutineHandle{};
}

// The fraction is dropped before any multiplier applies, so a damage stat of 12.9 strikes as 12;
// an entity without stats strikes with 0.
int WholeDamage(const Entities::Entity& entity) {
    return entity.Stats() ? Engine::Mathf::TruncToInt(entity.Stats()->DamageStat()->RawValue()) : 0;
}

void Strike(Entities::Entity& attacker, Entities::Entity& target, int damage, int additiveDamage) {
    // An attacker whose attack is missing or of another type deals no hit, and the turn carries
    // on.
    if (auto* attack = dynamic_cast<Entities::EntityAttack*>(attacker.Attack())) {
        attack->Hit(std::make_shared<Entities::DamageDealer>(target, damage), additiveDamage);
    }
}

} // namespace

BattleInitState::BattleInitState(Bootstrap::IRoutineRunner& routineRunner, float delay)
    : _routineRunner(&routineRunner), _delay(delay) {}

void BattleInitState::OnEnterState() {
    // The flag is never cleared, so entering this state again starts no delay and the state
    // doesn't move on by itself.
    if (_started) {
        return;
    }
    _started = true;
    _delayRoutine = StartDelay(_routineRunner, _delay, [this] {
        // The handle is cleared before the move, so that OnExitState doesn't try to stop the
        // routine that is running this very callback. The other delays follow the same order.
        _delayRoutine = {};
        ToNextStateImmediate();
    });
}

void BattleInitState::OnExitState() {
    StopDelay(_routineRunner, _delayRoutine);
}

PlayerMoveState::PlayerMoveState(Entities::Entity& boss, Entities::Entity& player,
                                 ImpactScaleData::ImpactScale* scale, UI::Input::IClickNotifier* clickInput,
                                 float moveDelay, Bootstrap::IRoutineRunner& routineRunner)
    : _boss(&boss), _player(&player), _scale(scale), _clickInput(clickInput), _moveDelay(moveDelay),
      _routineRunner(&routineRunner) {}

// For a damage of 10, a multiplier of 1.25 leaves 2.5 and gives 2, while 1.75 leaves 7.5 and gives
// 8. A multiplier below 1 gives a negative extra: 0.5 yields -5.
int PlayerMoveState::ExtraDamage(int damage, float multiplier) {
    const float whole = static_cast<float>(damage);
    return Engine::Mathf::RoundToInt(whole * multiplier - whole);
}

void PlayerMoveState::HitBoss(float multiplier) {
    Entities::Entity* player = _player.Get();
    Entities::Entity* boss = _boss.Get();
    // A missing entity only skips the hit; OnClicked still starts the delay, so the turn passes.
    if (player == nullptr || boss == nullptr) {
        return;
    }
    const int damage = WholeDamage(*player);
    Strike(*player, *boss, damage, ExtraDamage(damage, multiplier));
}

void PlayerMoveState::OnEnterState() {
    if (UI::Input::IClickNotifier* clickInput = _clickInput.Get()) {
        _clicked = clickInput->Clicked().Subscribe([this] { OnClicked(); });
    }
    if (ImpactScaleData::ImpactScale* scale = _scale.Get()) {
        scale->Launch();
    }
}

void PlayerMoveState::OnClicked() {
    ImpactScaleData::ImpactScale* scale = _scale.Get();
    if (scale == nullptr) {
        return;
    }
    // Stopping the gauge yields the multiplier, so it has to come before the hit.
    const float multiplier = scale->Stop();
    HitBoss(multiplier);
    // Dropping the subscription here, not on exit, keeps taps during the delay from striking
    // again.
    _clicked.Reset();
    _delayRoutine = StartDelay(_routineRunner, _moveDelay, [this] {
        _delayRoutine = {};
        ToNextStateImmediate();
    });
}

// The turn can be left before any tap, so the gauge and the subscription are released here as well
// as in OnClicked.
void PlayerMoveState::OnExitState() {
    if (ImpactScaleData::ImpactScale* scale = _scale.Get()) {
        scale->Stop();
    }
    _clicked.Reset();
    StopDelay(_routineRunner, _delayRoutine);
}

BossMoveState::BossMoveState(float moveDelay, Entities::Entity& boss, Entities::Entity& player,
                             Bootstrap::IRoutineRunner& routineRunner, float multiplyDamage)
    : _moveDelay(moveDelay), _boss(&boss), _player(&player), _routineRunner(&routineRunner),
      _multiplyDamage(multiplyDamage) {}

// A damage of 15 with a factor of 1.3 comes to about 19.5 and strikes as 19.
int BossMoveState::Damage(int damage, float factor) {
    return Engine::Mathf::TruncToInt(factor * static_cast<float>(damage));
}

void BossMoveState::HitPlayer() {
    Entities::Entity* player = _player.Get();
    Entities::Entity* boss = _boss.Get();
    if (player == nullptr || boss == nullptr) {
        return;
    }
    // The upper bound is lifted to at least 1, so the range can't turn around: a configured 0.5
    // gives 1 to 1, the plain damage.
    const float factor = Engine::Random::Range(1.0f, std::fmax(1.0f, _multiplyDamage));
    Strike(*boss, *player, Damage(WholeDamage(*boss), factor), 0);
}

void BossMoveState::OnEnterState() {
    HitPlayer();
    _delayRoutine = StartDelay(_routineRunner, _moveDelay, [this] {
        _delayRoutine = {};
        ToNextStateImmediate();
    });
}

void BossMoveState::OnExitState() {
    StopDelay(_routineRunner, _delayRoutine);
}

// The hero's turn is kept as a plain pointer and used when the delay ends, so that state must
// outlive this one.
PlayerRevivingState::PlayerRevivingState(Bootstrap::IRoutineRunner& routineRunner, float afterReviveDelay,
                                         Tools::States::State& playerMove)
    : _routineRunner(&routineRunner), _afterReviveDelay(afterReviveDelay), _playerMove(&playerMove) {}

void PlayerRevivingState::OnEnterState() {
    _delayRoutine = StartDelay(_routineRunner, _afterReviveDelay, [this] {
        _delayRoutine = {};
        if (Tools::States::DefaultStateMachine* machine = StateMachine()) {
            machine->GoToState(_playerMove);
        }
    });
}

void PlayerRevivingState::OnExitState() {
    StopDelay(_routineRunner, _delayRoutine);
}

ExtraHitShowingState::ExtraHitShowingState(ImpactScaleData::ImpactScale* scale) : _scale(scale) {}

// No delay starts here, so the machine stays in this state until it is moved from outside.
void ExtraHitShowingState::OnEnterState() {
    if (ImpactScaleData::ImpactScale* scale = _scale.Get()) {
        scale->Stop();
    }
}

} // namespace Core::Battles
