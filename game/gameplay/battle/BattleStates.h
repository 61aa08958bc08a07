#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"
#include "game/shell/tools/IRoutineRunner.h"
#include "game/shell/tools/states/DefaultStateMachine.h"
#include "game/shell/tools/states/State.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/input/IClickNotifier.h"

namespace Core::Battles {

/// The duel's machine; it is moved only by the states' delays and the battle's handlers.
class BattleStateMachine final : public Tools::States::DefaultStateMachine {
public:
    using DefaultStateMachine::DefaultStateMachine;
};

/// The pause before the first turn: moves on once, `delay` seconds after it is first entered.
class BattleInitState final : public Tools::States::State {
public:
    BattleInitState(Bootstrap::IRoutineRunner& routineRunner, float delay);

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    Bootstrap::RoutineHandle _delayRoutine;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    float _delay;
    bool _started = false;
};

/// The hero's turn: the gauge sweeps until the first tap, whose multiplier enlarges the hero's hit;
/// `moveDelay` seconds after the tap the turn passes. Later taps of the turn do nothing. Without
/// a gauge taps are ignored and the turn never ends.
class PlayerMoveState final : public Tools::States::State {
public:
    PlayerMoveState(Entities::Entity& boss, Entities::Entity& player, ImpactScaleData::ImpactScale* scale,
                    UI::Input::IClickNotifier* clickInput, float moveDelay,
                    Bootstrap::IRoutineRunner& routineRunner);

    /// The extra damage of a hit of `damage` under `multiplier`: damage x multiplier - damage in
    /// single precision, rounded half to even.
    [[nodiscard]] static int ExtraDamage(int damage, float multiplier);
    /// The hero strikes the enemy with its whole damage plus the gauge's extra.
    void HitBoss(float multiplier);

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnClicked();

    Engine::Ref<Entities::Entity> _boss;
    Engine::Ref<Entities::Entity> _player;
    Engine::Ref<ImpactScaleData::ImpactScale> _scale;
    Engine::Ref<UI::Input::IClickNotifier> _clickInput;
    float _moveDelay;
    Bootstrap::RoutineHandle _delayRoutine;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    Engine::Subscription _clicked;
};

/// The enemy's turn: it strikes at once with its damage times a random factor from 1 to
/// `multiplyDamage`, and `moveDelay` seconds later the turn passes.
class BossMoveState final : public Tools::States::State {
public:
    BossMoveState(float moveDelay, Entities::Entity& boss, Entities::Entity& player,
                  Bootstrap::IRoutineRunner& routineRunner, float multiplyDamage);

    /// The enemy's hit: factor x damage in single precision, truncated.
    [[nodiscard]] static int Damage(int damage, float factor);
    void HitPlayer();

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    float _moveDelay;
    Engine::Ref<Entities::Entity> _boss;
    Engine::Ref<Entities::Entity> _player;
    Bootstrap::RoutineHandle _delayRoutine;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    float _multiplyDamage;
};

/// The pause after the extra hit was granted; then the hero's turn.
class PlayerRevivingState final : public Tools::States::State {
public:
    PlayerRevivingState(Bootstrap::IRoutineRunner& routineRunner, float afterReviveDelay,
                        Tools::States::State& playerMove);

protected:
    void OnEnterState() override;
    void OnExitState() override;

private:
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    float _afterReviveDelay;
    Tools::States::State* _playerMove;
    Bootstrap::RoutineHandle _delayRoutine;
};

/// While the extra-hit offer is shown: the gauge stands still and no turn runs.
class ExtraHitShowingState final : public Tools::States::State {
public:
    explicit ExtraHitShowingState(ImpactScaleData::ImpactScale* scale);

protected:
    void OnEnterState() override;

private:
    Engine::Ref<ImpactScaleData::ImpactScale> _scale;
};

} // namespace Core::Battles
