#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/battle/BattleStates.h"
#include "game/gameplay/battle/IBattle.h"
#include "game/shell/tools/IRoutineRunner.h"

#include <memory>

namespace Core::Levels {
class GameLevelsManager;
}
namespace UI::Panels {
class GameUIManager;
}

namespace Core::Battles {

/// The turn-based duel of the boss, bonus-boss and AI-rival fights. After 0.5 s the hero's turn
/// runs the gauge until a tap; 1.5 s after the tap the enemy strikes back; 1.5 s later the hero's
/// turn comes again, until one side dies.
///
/// The enemy's death reports the completed level and, 2 s later, the win sound and PlayerWon. The
/// hero's death may bring the "ExtraHit" offer, at most once per battle: its refusal, like a death
/// without offer, reports the failed level and, 2 s later, the lose sound and PlayerLost; its
/// reward brings the hero back with 1 health and, 2 s later, its turn. The panel's two answers
/// are one continuation: whichever comes first runs, once, and only while the duel is undecided.
/// An outcome once decided is final. Dispose ends every delay and turn.
class Battle final : public IBattle {
public:
    static constexpr float MovesDelay = 1.5f;
    static constexpr float InitDelay = 0.5f;
    static constexpr float BattleFinishDelay = 2.0f;
    static constexpr float AfterReviveDelay = 2.0f;

    Battle(Entities::Entity& player, Entities::Entity& boss, ImpactScaleData::ImpactScale* scale,
           UI::Input::IClickNotifier* clickNotifier, Bootstrap::IRoutineRunner& routineRunner,
           UI::Panels::GameUIManager& gameUIManager);
    ~Battle() override;

    [[nodiscard]] Engine::Event<>& PlayerWon() override { return _playerWon; }
    [[nodiscard]] Engine::Event<>& PlayerLost() override { return _playerLost; }
    void StartBattle() override;
    void Dispose();

    /// Whether a dying hero gets the offer: not made before, and either a bonus fight or, from level
    /// number 2 on, an enemy whose health is at most the hero's damage times the gauge's maximum.
    [[nodiscard]] static bool CanOfferExtraHit(bool isWatchedAds, float enemyHealth, float heroDamage,
                                               float bonusMultiplier, int levelIndex, bool isBonusFight);

    [[nodiscard]] bool IsWatchedAds() const { return _isWatchedAds; }
    [[nodiscard]] bool IsFinished() const { return _finished; }
    [[nodiscard]] const BattleStateMachine* StateMachine() const { return _stateMachine.get(); }

private:
    void TryShowExtraHit();
    void PlayerDeathHandle();
    void BossDeathHandle();
    void RewardResurrection();
    void FinishBattle();
    [[nodiscard]] bool IsBonusFight() const;
    [[nodiscard]] float BonusMultiplier() const;

    Engine::Event<> _playerWon;
    Engine::Event<> _playerLost;
    Engine::Ref<Entities::Entity> _player;
    Engine::Ref<Entities::Entity> _boss;
    Engine::Ref<ImpactScaleData::ImpactScale> _scale;
    Engine::Ref<UI::Input::IClickNotifier> _clickNotifier;
    Engine::Ref<Bootstrap::IRoutineRunner> _routineRunner;
    UI::Panels::GameUIManager* _gameUIManager;
    Levels::GameLevelsManager* _gameLevelsManager;
    std::unique_ptr<BattleInitState> _initState;
    std::unique_ptr<PlayerMoveState> _playerMoveState;
    std::unique_ptr<BossMoveState> _bossMoveState;
    std::unique_ptr<PlayerRevivingState> _playerRevivingState;
    std::unique_ptr<ExtraHitShowingState> _extraHitShowingState;
    std::unique_ptr<BattleStateMachine> _stateMachine;
    Bootstrap::RoutineHandle _finishRoutine;
    Engine::Subscription _playerDied;
    Engine::Subscription _bossDied;
    // Cancelled by Dispose: the offer's answers and the delays check it before touching the battle.
    Engine::CancellationTokenSource _lifetime;
    bool _isWatchedAds = false;
    bool _finished = false;
    bool _offerAnswered = false;
};

} // namespace Core::Battles
