#pragma once

#include "framework/data/NotifiedProperty.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/PlayerSaveData.h"

namespace Core::Meta {

/// The player's money and reward tickets, the only balances that outlive a level. Views follow the
/// two properties; every assignment notifies, also of an unchanged value. Sums saturate at the
/// limits of int.
class Wallet : public Save::ISaveReader<Save::PlayerSaveData>,
               public Save::ISaveWriter<Save::PlayerSaveData> {
public:
    Wallet(int money, int rewardTickets);
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    [[nodiscard]] Orvelle::Core::NotifiedProperty<int>& Money() { return _money; }
    [[nodiscard]] Orvelle::Core::NotifiedProperty<int>& RewardTickets() { return _rewardTickets; }

    /// Adds `amount` unchecked: a negative amount lowers the balance, even below 0.
    void AddMoney(int amount);
    void AddRewardTickets(int amount);
    /// Takes `amount` when it is neither negative nor above the balance; otherwise changes and
    /// notifies nothing and returns false.
    [[nodiscard]] bool TrySubMoney(int amount);
    [[nodiscard]] bool TrySubRewardTickets(int amount);

    /// Money, then reward tickets, from the record (both notify).
    void ReadSave(const Save::PlayerSaveData& saveData) override;
    void WriteSave(Save::PlayerSaveData& saveData) override;

private:
    static bool TrySub(Orvelle::Core::NotifiedProperty<int>& balance, int amount);

    Orvelle::Core::NotifiedProperty<int> _money;
    Orvelle::Core::NotifiedProperty<int> _rewardTickets;
};

} // namespace Core::Meta
