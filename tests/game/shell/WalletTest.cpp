/*
 * Checks the wallet's two balances, money and reward tickets: taking, adding, and moving both to
 * and from the save record. Taking is refused for a negative amount or one above the balance,
 * while adding accepts negative amounts and stops at the limits of int. Listeners on each balance
 * record the notifications, since these are checked as closely as the values.
 */
#include "game/shell/Wallet.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

using Core::Meta::Wallet;
using Core::Save::PlayerSaveData;

namespace {

/// Every notification of one balance.
struct Heard {
    explicit Heard(Orvelle::Core::NotifiedProperty<int>& balance)
        : subscription(balance.OnValueChanged().Subscribe([this](int value) { values.push_back(value); })) {}
    // Declared before the subscription, so it exists before the handler can run and outlives it.
    // The handler keeps a pointer to this object, so a Heard must stay where it was made.
    std::vector<int> values;
    Engine::Subscription subscription;
};

} // namespace

TEST(WalletTest, TakesOnlyWhatItHolds) {
    struct Case {
        const char* name;
        // Chooses which balance the case is about; the other one starts at 0.
        bool tickets;
        int balance;
        int amount;
        bool taken;
        int after;
        std::vector<int> notified;
    };
    const Case cases[] = {
        {"part of the money", false, 60, 50, true, 10, {10}},
        {"all the money", false, 50, 50, true, 0, {0}},
        {"zero still notifies", false, 30, 0, true, 30, {30}},
        {"a negative amount", false, 30, -5, false, 30, {}},
        {"more than the balance", false, 49, 50, false, 49, {}},
        {"more tickets than held", true, 2, 3, false, 2, {}},
        {"some tickets", true, 5, 3, true, 2, {2}},
        {"negative tickets", true, 5, -1, false, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet wallet(c.tickets ? 0 : c.balance, c.tickets ? c.balance : 0);
        auto& balance = c.tickets ? wallet.RewardTickets() : wallet.Money();
        // Listens from after construction, so the starting balance is not among the recorded
        // values.
        Heard heard(balance);
        const bool taken = c.tickets ? wallet.TrySubRewardTickets(c.amount) : wallet.TrySubMoney(c.amount);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(balance.Value(), c.after);
        EXPECT_EQ(heard.values, c.notified);
    }
}

TEST(WalletTest, AddingIsUncheckedButSaturates) {
    Wallet wallet(5, 0);
    wallet.AddMoney(-10);
    EXPECT_EQ(wallet.Money().Value(), -5);
    // Zero is more than the balance of -5, so even that is refused.
    EXPECT_FALSE(wallet.TrySubMoney(0)) << "nothing can be taken from a debt";
    // -5 plus the maximum still fits, at 5 below it. The next 100 would overflow, so the balance
    // stops at the maximum; the tickets do the same at the minimum.
    wallet.AddMoney(std::numeric_limits<int>::max());
    wallet.AddMoney(100);
    EXPECT_EQ(wallet.Money().Value(), std::numeric_limits<int>::max());
    wallet.AddRewardTickets(std::numeric_limits<int>::min());
    wallet.AddRewardTickets(-1);
    EXPECT_EQ(wallet.RewardTickets().Value(), std::numeric_limits<int>::min());
}

TEST(WalletTest, ReadsMoneyThenTicketsFromTheRecordAndWritesBoth) {
    Wallet wallet(100, 7);
    std::vector<const char*> order;
    auto money = wallet.Money().OnValueChanged().Subscribe([&](int) { order.push_back("money"); });
    auto tickets =
        wallet.RewardTickets().OnValueChanged().Subscribe([&](int) { order.push_back("tickets"); });
    PlayerSaveData record;
    record.Money = 100; // unchanged, still notified
    record.RewardTickets = 3;
    wallet.ReadSave(record);
    EXPECT_EQ(order, (std::vector<const char*>{"money", "tickets"}));
    EXPECT_EQ(wallet.RewardTickets().Value(), 3);

    // Made after the load, so the record written must hold the current 100 + 25 = 125 and the
    // loaded 3 tickets, not the starting 7.
    wallet.AddMoney(25);
    PlayerSaveData written;
    wallet.WriteSave(written);
    EXPECT_EQ(written.Money, 125);
    EXPECT_EQ(written.RewardTickets, 3);
}
