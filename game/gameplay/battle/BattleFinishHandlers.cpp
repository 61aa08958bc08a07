/*
 * Turns a battle's outcome into a reward panel. The base constructor subscribes to both outcomes,
 * and the handler picked by the factory answers them by working out the money, building a record
 * and passing it to ShowReward. The default handler takes its sums from the configured reward,
 * while the bonus handler computes its sum from the boss's health when the battle ends. The
 * handlers keep plain pointers to the wallet, the UI manager and the hero service, so these must
 * outlive the subscriptions.
 */
#include "game/gameplay/battle/BattleFinishHandlers.h"

#include "engine/core/Mathf.h"
#include "game/gameplay/battle/BattleFinishHandlerFactory.h"
#include "game/gameplay/battle/IBattle.h"
#include "game/gameplay/entities/Entity.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"

namespace Core::Battles {

namespace {

// The win panel's record: the money and the roster's progress towards the next hero.
std::shared_ptr<UI::Panels::AfterLevelRewardData>
WinRecord(Meta::Wallet* wallet, Heroes::SwitchCharacterService& heroes, int moneyCount) {
    // The next hero is asked for once and kept, so the ID and both progress values in the record
    // describe the same hero.
    const Heroes::CharacterInformationContainer next = heroes.NextProgressCharacter();
    const auto [before, after] = heroes.GetStateProgressCurrentToNextContainer();
    return std::make_shared<UI::Panels::AfterLevelRewardData>(wallet, before, after, moneyCount, next.ID,
                                                              next.CharacterContextInfo.OutlineProgress,
                                                              next.CharacterContextInfo.IconProgress);
}

} // namespace

// Both callbacks capture this and call pure virtual methods, so the battle must not raise an
// outcome before the derived constructor has finished. The captured address is also why a handler
// can't be copied.
BattleFinishHandlerBase::BattleFinishHandlerBase(IBattle& battle) {
    _lost = battle.PlayerLost().Subscribe([this] { PlayerLoseHandle(); });
    _won = battle.PlayerWon().Subscribe([this] { PlayerWinHandle(); });
}

void BattleFinishHandlerBase::ShowReward(UI::Panels::GameUIManager& gameUIManager, const char* panel,
                                         std::shared_ptr<UI::Panels::AfterLevelRewardData> record) {
    _shownPanel = panel;
    // The record is copied here before the last line moves it away, so the handler and the panel
    // share one object rather than two equal ones.
    _shownRecord = record;
    gameUIManager.ShowUiPanel(panel, true, std::move(record));
}

// After this an outcome no longer opens a panel, but the panel name and record already stored stay
// readable.
void BattleFinishHandlerBase::Dispose() {
    _won.Reset();
    _lost.Reset();
}

DefaultBattleFinishHandler::DefaultBattleFinishHandler(Meta::Wallet& wallet,
                                                       Configs::General::CurrencyReward reward,
                                                       UI::Panels::GameUIManager& gameUIManager,
                                                       IBattle& battle)
    : BattleFinishHandlerBase(battle), _reward(reward), _gameUIManager(&gameUIManager), _wallet(&wallet),
      _switchCharacterService(&gameUIManager.SwitchCharacterService()) {}

void DefaultBattleFinishHandler::PlayerWinHandle() {
    ShowReward(*_gameUIManager, UI::Panels::GameScenes::AfterLevelReward,
               WinRecord(_wallet, *_switchCharacterService, _reward.MoneyRewardForWin));
}

void DefaultBattleFinishHandler::PlayerLoseHandle() {
    // A loss doesn't consult the hero roster: the progress is the constant pair 0 and 1, and -1
    // stands where a win passes the next hero's ID.
    ShowReward(*_gameUIManager, UI::Panels::GameScenes::AfterLevelRewardLose,
               std::make_shared<UI::Panels::AfterLevelRewardData>(
                   _wallet, 0.0f, 1.0f, _reward.MoneyRewardForLose, -1, std::string{}, std::string{}));
}

BonusBattleFinishHandler::BonusBattleFinishHandler(UI::Panels::GameUIManager& gameUIManager,
                                                   Meta::Wallet& wallet, Entities::Entity& hpSource,
                                                   float moneyRewardForHp, IBattle& battle)
    : BattleFinishHandlerBase(battle), _moneyRewardForHp(moneyRewardForHp), _hpSource(&hpSource),
      _wallet(&wallet), _gameUIManager(&gameUIManager),
      _switchCharacterService(&gameUIManager.SwitchCharacterService()) {}

// With a maximum of 100, 37.5 health left and 0.5 money per point, 62.5 x 0.5 = 31.25 pays 31.
int BonusBattleFinishHandler::CalculateReward(float maxHealth, float health, float moneyRewardForHp) {
    return Engine::Mathf::TruncToInt((maxHealth - health) * moneyRewardForHp);
}

int BonusBattleFinishHandler::CalculateReward() const {
    const Entities::Entity* boss = _hpSource.Get();
    // Without a boss or its stats the reward is 0, and the panel still opens.
    if (boss == nullptr || !boss->Stats()) {
        return 0;
    }
    const auto& health = *boss->Stats()->HealthPointsStat();
    return CalculateReward(health.MaxValue(), health.RawValue(), _moneyRewardForHp);
}

void BonusBattleFinishHandler::PlayerWinHandle() {
    ShowReward(*_gameUIManager, UI::Panels::GameScenes::AfterLevelReward,
               WinRecord(_wallet, *_switchCharacterService, CalculateReward()));
}

void BonusBattleFinishHandler::PlayerLoseHandle() {
    // The money depends only on the health taken off, so a fallen hero is paid by the same formula
    // as a winner.
    PlayerWinHandle();
}

BattleFinishHandlerFactory::BattleFinishHandlerFactory(IBattle& battle,
                                                       Levels::GameLevelsManager& gameLevelsManager,
                                                       Meta::Wallet& wallet,
                                                       UI::Panels::GameUIManager& gameUIManager,
                                                       Configs::General::CurrencyReward reward,
                                                       Entities::Entity& enemy)
    : _wallet(&wallet), _gameUIManager(&gameUIManager), _reward(reward),
      _gameLevelsManager(&gameLevelsManager), _battle(&battle), _enemy(&enemy) {}

std::unique_ptr<BattleFinishHandlerBase> BattleFinishHandlerFactory::Create() const {
    // The level is read on each call, so the one current at that moment decides. The cast gives
    // null for any other kind of configuration, which leads to the default handler.
    const auto* bonus = dynamic_cast<const Configs::Modes::BonusFightModeConfig*>(
        _gameLevelsManager->CurrentLevel().FightModeConfig());
    if (bonus != nullptr) {
        // The general reward plays no part here; the rate comes from the level's own
        // configuration.
        return std::make_unique<BonusBattleFinishHandler>(*_gameUIManager, *_wallet, *_enemy,
                                                          bonus->MoneyForHp(), *_battle);
    }
    return std::make_unique<DefaultBattleFinishHandler>(*_wallet, _reward, *_gameUIManager, *_battle);
}

} // namespace Core::Battles
