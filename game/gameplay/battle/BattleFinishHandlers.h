#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/entities/Entity.h"
#include "game/shell/configs/CurrencyReward.h"

#include <memory>
#include <string>

namespace Core::Heroes {
class SwitchCharacterService;
}
namespace Core::Meta {
class Wallet;
}
namespace UI::Panels {
class GameUIManager;
struct AfterLevelRewardData;
} // namespace UI::Panels

namespace Core::Battles {

class IBattle;

/// Opens the reward panel when a battle ends; it listens to the battle from creation to Dispose.
class BattleFinishHandlerBase {
public:
    explicit BattleFinishHandlerBase(IBattle& battle);
    virtual ~BattleFinishHandlerBase() = default;
    BattleFinishHandlerBase(const BattleFinishHandlerBase&) = delete;
    BattleFinishHandlerBase& operator=(const BattleFinishHandlerBase&) = delete;

    virtual void Dispose();
    virtual void PlayerWinHandle() = 0;
    virtual void PlayerLoseHandle() = 0;

    /// The reward panel this handler opened and the record it gave it; empty before the end.
    [[nodiscard]] const std::string& ShownPanel() const { return _shownPanel; }
    [[nodiscard]] const std::shared_ptr<UI::Panels::AfterLevelRewardData>& ShownRecord() const {
        return _shownRecord;
    }

protected:
    /// Opens `panel` with `record`, closing the other panels.
    void ShowReward(UI::Panels::GameUIManager& gameUIManager, const char* panel,
                    std::shared_ptr<UI::Panels::AfterLevelRewardData> record);

private:
    std::string _shownPanel;
    std::shared_ptr<UI::Panels::AfterLevelRewardData> _shownRecord;
    Engine::Subscription _won;
    Engine::Subscription _lost;
};

/// The boss and rival fights: "AfterLevelReward" with the win money and the progress towards the
/// next hero, or "AfterLevelRewardLose" with the loss money; both close the other panels.
class DefaultBattleFinishHandler final : public BattleFinishHandlerBase {
public:
    DefaultBattleFinishHandler(Meta::Wallet& wallet, Configs::General::CurrencyReward reward,
                               UI::Panels::GameUIManager& gameUIManager, IBattle& battle);

    void PlayerWinHandle() override;
    void PlayerLoseHandle() override;

private:
    Configs::General::CurrencyReward _reward;
    UI::Panels::GameUIManager* _gameUIManager;
    Meta::Wallet* _wallet;
    Heroes::SwitchCharacterService* _switchCharacterService;
};

/// The bonus fight: win or loss, "AfterLevelReward" with the money for the health taken off the
/// bonus boss.
class BonusBattleFinishHandler final : public BattleFinishHandlerBase {
public:
    BonusBattleFinishHandler(UI::Panels::GameUIManager& gameUIManager, Meta::Wallet& wallet,
                             Entities::Entity& hpSource, float moneyRewardForHp, IBattle& battle);

    void PlayerWinHandle() override;
    void PlayerLoseHandle() override;
    /// (the boss's maximum health - its health) x money per health point, truncated.
    [[nodiscard]] int CalculateReward() const;
    [[nodiscard]] static int CalculateReward(float maxHealth, float health, float moneyRewardForHp);

private:
    float _moneyRewardForHp;
    Engine::Ref<Entities::Entity> _hpSource;
    Meta::Wallet* _wallet;
    UI::Panels::GameUIManager* _gameUIManager;
    Heroes::SwitchCharacterService* _switchCharacterService;
};

} // namespace Core::Battles
