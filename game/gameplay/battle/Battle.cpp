/*
 * Runs one fight from the opening pause to the won or lost signal. StartBattle builds the states
 * and the machine that alternates the hero's and the enemy's turns, while deaths arrive through
 * subscriptions made in the constructor. A hero's death may first lead to an extra-hit offer,
 * whose answer either revives the hero or loses the fight. Both endings go through FinishBattle
 * and raise their signal after a delay, which Dispose can still cancel.
 */
#include "game/gameplay/battle/Battle.h"

#include "engine/core/Debug.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/shell/ads/GameAnalytics.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/RoutineRunnerExtensions.h"
#include "game/shell/tools/states/Transition.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Battles {

Battle::Battle(Entities::Entity& player, Entities::Entity& boss, ImpactScaleData::ImpactScale* scale,
               UI::Input::IClickNotifier* clickNotifier, Bootstrap::IRoutineRunner& routineRunner,
               UI::Panels::GameUIManager& gameUIManager)
    : _player(&player), _boss(&boss), _scale(scale), _clickNotifier(clickNotifier),
      _routineRunner(&routineRunner), _gameUIManager(&gameUIManager),
      _gameLevelsManager(&gameUIManager.GameLevelsManager()) {
    // The handlers are live before StartBattle has run, which is why they check _stateMachine
    // before using it.
    _playerDied = player.Died().Subscribe([this](Entities::Entity&) { TryShowExtraHit(); });
    _bossDied = boss.Died().Subscribe([this](Entities::Entity&) { BossDeathHandle(); });
}

Battle::~Battle() {
    Dispose();
}

void Battle::StartBattle() {
    // The machine is never reset once made, so a battle starts at most once; making the states
    // again would destroy the ones the machine points to.
    if (_stateMachine || _finished) {
        return;
    }
    Entities::Entity* player = _player.Get();
    Entities::Entity* boss = _boss.Get();
    Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (player == nullptr || boss == nullptr || runner == nullptr) {
        return;
    }
    ImpactScaleData::ImpactScale* scale = _scale.Get();
    _initState = std::make_unique<BattleInitState>(*runner, InitDelay);
    _playerMoveState =
        std::make_unique<PlayerMoveState>(*boss, *player, scale, _clickNotifier.Get(), MovesDelay, *runner);
    _bossMoveState = std::make_unique<BossMoveState>(MovesDelay, *boss, *player, *runner, BonusMultiplier());
    // Takes the hero's move state by reference, so that state has to be made first.
    _playerRevivingState =
        std::make_unique<PlayerRevivingState>(*runner, AfterReviveDelay, *_playerMoveState);
    _extraHitShowingState = std::make_unique<ExtraHitShowingState>(scale);
    // One transition object leads both the opening pause and the enemy's turn to the hero's turn.
    auto toPlayerMove = std::make_shared<Tools::States::TrueTransition>(_playerMoveState.get());
    _initState->AddTransition(toPlayerMove);
    _playerMoveState->AddTransition(std::make_shared<Tools::States::TrueTransition>(_bossMoveState.get()));
    _bossMoveState->AddTransition(toPlayerMove);
    // The machine gets raw pointers to states this object owns. The reviving and extra-hit states
    // have no transition leading to them here; they are entered through GoToState.
    _stateMachine = std::make_unique<BattleStateMachine>(
        std::vector<Tools::States::State*>{_initState.get(), _playerMoveState.get(), _bossMoveState.get(),
                                           _playerRevivingState.get(), _extraHitShowingState.get()},
        _initState.get());
}

void Battle::Dispose() {
    // Turns off the answers a panel may still hold, since they capture this object.
    _lifetime.Cancel();
    _playerDied.Reset();
    _bossDied.Reset();
    if (_stateMachine) {
        _stateMachine->Dispose();
    }
    if (Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
        runner != nullptr && _finishRoutine.IsSet()) {
        runner->StopRoutine(_finishRoutine);
    }
    // Cleared so that a second Dispose, such as the destructor's after an explicit call, does not
    // stop the same routine again.
    _finishRoutine = {};
}

bool Battle::CanOfferExtraHit(bool isWatchedAds, float enemyHealth, float heroDamage, float bonusMultiplier,
                              int levelIndex, bool isBonusFight) {
    if (isWatchedAds) {
        return false;
    }
    // Close to a win means one hit at the full bonus would finish the enemy: 30 health against 10
    // damage times 3 qualifies, 31 does not. Level index 0 fails the second test, so there only a
    // bonus fight brings the offer.
    const bool closeToWin = enemyHealth <= heroDamage * bonusMultiplier && levelIndex + 1 > 1;
    return closeToWin || isBonusFight;
}

bool Battle::IsBonusFight() const {
    return dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(
               _gameLevelsManager->CurrentLevel().FightModeConfig()) != nullptr;
}

float Battle::BonusMultiplier() const {
    const ImpactScaleData::ImpactScale* scale = _scale.Get();
    // Without a scale, the multiplier of a default-constructed config stands in.
    return scale != nullptr ? scale->MaxMultiplyBonus()
                            : ImpactScaleData::ImpactScaleConfig().BonusMultiplier();
}

void Battle::TryShowExtraHit() {
    if (_finished) {
        return;
    }
    Entities::Entity* player = _player.Get();
    Entities::Entity* boss = _boss.Get();
    const float enemyHealth = boss && boss->Stats() ? boss->Stats()->HealthPointsStat()->RawValue() : 0.0f;
    const float heroDamage = player && player->Stats() ? player->Stats()->DamageStat()->RawValue() : 0.0f;
    if (!CanOfferExtraHit(_isWatchedAds, enemyHealth, heroDamage, BonusMultiplier(),
                          _gameLevelsManager->CurrentLevelIndex(), IsBonusFight())) {
        PlayerDeathHandle();
        return;
    }
    // Set when the offer is made, not when it is accepted, so a battle offers at most once and the
    // next hero death goes straight to the loss.
    _isWatchedAds = true;
    if (dynamic_cast<Entities::Player::BossFightingPlayer*>(player) == nullptr) {
        Engine::Debug::LogWarning("Not cast boss fighting player!!!");
        PlayerDeathHandle();
        return;
    }
    if (_stateMachine) {
        _stateMachine->GoToState(_extraHitShowingState.get());
    }
    _offerAnswered = false;
    const Engine::CancellationToken alive = _lifetime.Token();
    // The panel may call either answer, and either more than once: the first one of an undecided
    // battle runs, every later one does nothing.
    auto answer = [this, alive](bool reward) {
        // The token is tested first because the battle may already be gone, and the other two
        // flags are its members.
        if (alive.IsCancellationRequested() || _offerAnswered || _finished) {
            return;
        }
        _offerAnswered = true;
        if (reward) {
            RewardResurrection();
        } else {
            PlayerDeathHandle();
        }
    };
    auto offer = std::make_shared<UI::Panels::ExtraHitUIData>();
    offer->Skip = [answer] { answer(false); };
    offer->Reward = [answer] { answer(true); };
    _gameUIManager->ShowUiPanel(UI::Panels::GameScenes::ExtraHit, false, offer);
}

void Battle::RewardResurrection() {
    // The stored entity is looked up and cast again, as the answer can come long after the offer
    // was shown.
    if (auto* player = dynamic_cast<Entities::Player::BossFightingPlayer*>(_player.Get())) {
        player->RewardResurrection();
    }
    if (_stateMachine) {
        _stateMachine->GoToState(_playerRevivingState.get());
    }
}

void Battle::PlayerDeathHandle() {
    if (_finished) {
        return;
    }
    Ads::GameAnalytics::AnalyticsFailedLevel(_gameLevelsManager->CurrentLevelIndex());
    // Comes before the runner check, so the battle is over even without a runner; in that case the
    // lost signal is not raised.
    FinishBattle();
    Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (runner == nullptr) {
        return;
    }
    _finishRoutine = Tools::RoutineRunnerExtensions::Delay(*runner, BattleFinishDelay, [this] {
        // Cleared before the signal, so a listener that disposes the battle does not try to stop
        // the routine it is running in.
        _finishRoutine = {};
        if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
            sound->SoundLose();
        }
        _playerLost.Raise();
    });
}

// An open extra-hit offer leaves _finished false, so a boss death still wins the battle then, and
// a later answer from the panel does nothing.
void Battle::BossDeathHandle() {
    if (_finished) {
        return;
    }
    Ads::GameAnalytics::AnalyticsCompleteLevel(_gameLevelsManager->CurrentLevelIndex());
    FinishBattle();
    Bootstrap::IRoutineRunner* runner = _routineRunner.Get();
    if (runner == nullptr) {
        return;
    }
    _finishRoutine = Tools::RoutineRunnerExtensions::Delay(*runner, BattleFinishDelay, [this] {
        _finishRoutine = {};
        if (::Sound::SoundManager* sound = Tools::Singleton<::Sound::SoundManager>::Instance()) {
            sound->SoundWin();
        }
        _playerWon.Raise();
    });
}

void Battle::FinishBattle() {
    // Set before the scale and the machine are stopped, so a death raised while they stop is
    // ignored.
    _finished = true;
    if (ImpactScaleData::ImpactScale* scale = _scale.Get()) {
        scale->Stop();
    }
    if (_stateMachine) {
        // The machine is disposed but kept, and Dispose will call this on it again, so its Dispose
        // has to accept repeated calls.
        _stateMachine->Dispose();
    }
}

} // namespace Core::Battles
