/*
 * Holds two saved balances in notifying properties. Additions pass through a saturating sum,
 * withdrawals through one shared check, and saving copies both values to or from the record.
 */
#include "game/shell/Wallet.h"

#include "engine/core/Mathf.h"

namespace Core::Meta {

Wallet::Wallet(int money, int rewardTickets) {
    _money.SetValue(money);
    _rewardTickets.SetValue(rewardTickets);
}

void Wallet::AddMoney(int amount) {
    _money.SetValue(Engine::Mathf::SaturatingAdd(_money.Value(), amount));
}

void Wallet::AddRewardTickets(int amount) {
    _rewardTickets.SetValue(Engine::Mathf::SaturatingAdd(_rewardTickets.Value(), amount));
}

bool Wallet::TrySub(Orvelle::Core::NotifiedProperty<int>& balance, int amount) {
    // With a balance of 10, taking 10 leaves 0, while 11 and -1 are refused. These bounds also
    // keep the subtraction below from overflowing.
    if (amount < 0 || amount > balance.Value()) {
        return false;
    }
    balance.SetValue(balance.Value() - amount);
    return true;
}

bool Wallet::TrySubMoney(int amount) {
    return TrySub(_money, amount);
}

bool Wallet::TrySubRewardTickets(int amount) {
    return TrySub(_rewardTickets, amount);
}

void Wallet::ReadSave(const Save::PlayerSaveData& saveData) {
    _money.SetValue(saveData.Money);
    _rewardTickets.SetValue(saveData.RewardTickets);
}

void Wallet::WriteSave(Save::PlayerSaveData& saveData) {
    saveData.Money = _money.Value();
    saveData.RewardTickets = _rewardTickets.Value();
}

} // namespace Core::Meta
