/*
 * Builds small pedestal grids from a layout and checks what a buyer sees on them: inscription,
 * price, lock, progress and mark of a new item. The seller's events are raised by hand, so
 * payments and completion are tested without a buyer. A pedestal works on its own copy of the item
 * data, which leaves the shared configuration as it was. Init supplies the level number that opens
 * or locks a pedestal, so tests about locking or selling call it first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/storage/Json.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/pedestals/EquipmentItemPedestalsAggregator.h"
#include "game/gameplay/templates/PedestalTemplates.h"
#include "game/shell/configs/PedestalLayoutConfig.h"
#include "game/shell/configs/WeaponEquipmentItemConfig.h"
#include "support/PhysicsTest.h"

#include <gtest/gtest.h>

namespace Core::Environment {
namespace {

using Configs::Equipment::EquipmentItemConfig;
using Configs::Equipment::WeaponEquipmentItemConfig;
using Engine::GameObject;

template <class T>
T Config(const std::string& json) {
    return Engine::Json::FromText<T>(json);
}

class PedestalTest : public Orvelle::Testing::PhysicsTest {
protected:
    /// A platform's pedestal grid of the given depths (a mirrored pair at each), every pedestal
    /// selling `item` and opening at `requirementLevel`.
    EquipmentItemPedestalsAggregator* Grid(const EquipmentItemConfig& item, int requirementLevel,
                                           std::vector<float> depths = {0.0f}, bool reward = false) {
        // The builder captures the arguments by reference, which holds because the grid is
        // instantiated before this method returns.
        Engine::ObjectTemplate grid("VikingPlatform", [&](GameObject& root) {
            Configs::Environment::PedestalLayoutConfig layout;
            for (float z : depths) {
                // Each depth gets two pedestals, at x = -6 and x = 6, so three depths make six.
                for (float x : {-6.0f, 6.0f}) {
                    Configs::Environment::PedestalPlace place;
                    place.X = x;
                    place.Z = z;
                    place.RequirementLevel = requirementLevel;
                    place.IsRewardPedestal = reward;
                    layout.Pedestals.push_back(place);
                }
            }
            Templates::Pedestals(root, layout, {});
            // Inactive pedestals are included, so a hidden one also gets its item.
            for (auto* pedestal : root.GetComponentsInChildren<EquipmentItemPedestal>(true)) {
                // The pedestal is given the address of the configuration, so the item must outlive
                // the grid. The fixture's own members do.
                pedestal->SetConfig(&item);
            }
        });
        return Engine::Instantiate(grid)->GetComponentInChildren<EquipmentItemPedestalsAggregator>();
    }

    // Both items carry damage and health, so a text that showed the wrong one, or both, would be
    // noticed.
    const WeaponEquipmentItemConfig sword = Config<WeaponEquipmentItemConfig>(
        R"({"_stats": {"_damage": 12, "_healthPoints": 5}, "_part": 6, "_price": 100, "WeaponType": 1})");
    const EquipmentItemConfig helmet = Config<EquipmentItemConfig>(
        R"({"_stats": {"_damage": 3, "_healthPoints": 20}, "_part": 0, "_price": 40})");
};

TEST_F(PedestalTest, TheInscriptionReadsTheItemsOwnPairAndLeavesTheConfigurationAsAuthored) {
    EquipmentItemPedestal* pedestal = Grid(sword, 1)->Pedestals().front();
    EXPECT_EQ(pedestal->View()->TextView().Inscription(),
              "<size=4.5><sprite name=damage></size><space=-2>+12\n");
    // The weapon's health is dropped from the pedestal's copy, while the configuration still says
    // 5.
    EXPECT_EQ(pedestal->EquipmentItemData().Stats().HealthPoints(), 0);
    EXPECT_EQ(sword.Stats().HealthPoints(), 5) << "the configuration is never changed";
    EXPECT_EQ(pedestal->ActiveBuyPoint()->PriceText(), "100<space=4><size=8><sprite name=gold></size>");
    // A part that is not a weapon shows its health instead, +20 and not its damage of 3.
    EquipmentItemPedestal* armour = Grid(helmet, 1)->Pedestals().front();
    EXPECT_EQ(armour->View()->TextView().Inscription(),
              "<size=4.5><sprite name=health></size><space=-2>+20\n");
}

struct LockCase {
    const char* name;
    int levelNumber;
    bool open;
    // True just for the level at which the item first becomes available.
    bool newItemShown;
};

class PedestalLockTest : public PedestalTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PedestalLockTest, ARequirementLevelLocksThePedestalAndMarksTheItemNewWhereItOpens) {
    const LockCase c = GetParam();
    EquipmentItemPedestal* pedestal = Grid(sword, 3)->Pedestals().front();
    // With a requirement of 3, level 2 keeps the pedestal locked, level 3 opens it and marks the
    // item new, and level 4 leaves it open without the mark.
    pedestal->Init(c.levelNumber);
    EXPECT_EQ(pedestal->IsOpen(), c.open);
    EXPECT_EQ(pedestal->ActiveBuyPoint()->GetGameObject()->ActiveSelf(), c.open) << "the price area";
    EXPECT_EQ(pedestal->View()->ViewPort()->GetGameObject()->ActiveSelf(), c.open) << "the item";
    EXPECT_EQ(pedestal->Effects()->IsNewShown(), c.newItemShown);
    auto* lock = pedestal->GetTransform()->Find("LockText");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->GetGameObject()->ActiveSelf(), !c.open);
    // The search includes inactive objects because the lock is hidden on an open pedestal, and its
    // text is checked there too.
    EXPECT_EQ(lock->GetGameObject()->GetComponentInChildren<Engine::Text>(true)->GetText(), "LVL 3");
}

INSTANTIATE_TEST_SUITE_P(Levels, PedestalLockTest,
                         ::testing::Values(LockCase{"Below", 2, false, false},
                                           LockCase{"AtTheLevel", 3, true, true},
                                           LockCase{"Past", 4, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PedestalTest, PaymentsFillTheBuyPointAndCountThePriceDown) {
    EquipmentItemPedestal* pedestal = Grid(sword, 1)->Pedestals().front();
    pedestal->Init(1);
    // The event carries the price still to be paid, not the amount handed over. With 25 left of
    // 100 the bar stands at (100 - 25) / 100 = 0.75.
    pedestal->Seller()->OnBuyingProcessChanged.Raise(25);
    EXPECT_FLOAT_EQ(pedestal->ActiveBuyPoint()->ProcessValue(), 0.75f);
    EXPECT_EQ(pedestal->RemainingPrice(), 25);
    EXPECT_EQ(pedestal->ActiveBuyPoint()->PriceText(), "25<space=4><size=8><sprite name=gold></size>");
}

TEST_F(PedestalTest, ARepricedPedestalShowsItsNewPriceAndTexts) {
    EquipmentItemPedestal* pedestal = Grid(sword, 1)->Pedestals().front();
    // This is a copy, so the changes reach the pedestal only through Reinit.
    Equipment::EquipmentItemData data = pedestal->EquipmentItemData();
    data.SetPrice(300);
    data.SetStats({300, 600});
    // The requirement and the level are both 7, which is the case that shows the item as new. Of
    // the new stats the weapon again displays its damage, 300, and not the 600 health.
    pedestal->Reinit(data, 7, 7);
    EXPECT_EQ(pedestal->Price(), 300);
    EXPECT_EQ(pedestal->RemainingPrice(), 300);
    EXPECT_EQ(pedestal->RequirementLevel(), 7);
    EXPECT_TRUE(pedestal->Effects()->IsNewShown());
    EXPECT_EQ(pedestal->View()->TextView().Inscription(),
              "<size=4.5><sprite name=damage></size><space=-2>+300\n");
}

TEST_F(PedestalTest, TheGridPairsPedestalsByDepthNearestRowFirst) {
    // The depths are given out of order on purpose: rows must come back sorted as -3, 1, 5, with
    // the mirrored pair of a depth sharing one cell.
    EquipmentItemPedestalsAggregator* grid = Grid(sword, 1, {5.0f, -3.0f, 1.0f});
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Columns(), 1);
    for (int row = 0; row < grid->Rows(); ++row) {
        const PedestalsColumn* cell = grid->GetPedestals(row, 0);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->Pedestals.size(), 2u);
        EXPECT_EQ(cell->Pedestals[0]->GetTransform()->Position().z, std::vector<float>({-3, 1, 5})[row]);
    }
    EXPECT_EQ(grid->GetPedestals(0, 1), nullptr) << "past the row's last column";
}

TEST_F(PedestalTest, ARewardPedestalSellsOnItsAdBuyPointAndShowsTheAdMark) {
    EquipmentItemPedestal* pedestal = Grid(sword, 1, {0.0f}, true)->Pedestals().front();
    pedestal->Init(1);
    EXPECT_TRUE(pedestal->IsRewardPedestal());
    EXPECT_EQ(pedestal->ActiveBuyPoint()->GetGameObject()->Name(), "AdsBuyPoint");
    EXPECT_TRUE(pedestal->Effects()->IsAdsShown());
    int completions = 0;
    auto done = pedestal->BuyCompleted.Subscribe(
        [&](EquipmentItemPedestal*, TextEquipmentItemView*) { ++completions; });
    // Nothing left to pay means a full bar.
    pedestal->Seller()->OnBuyingProcessChanged.Raise(0);
    pedestal->Seller()->OnCompleted.Raise(nullptr);
    // A repeated completion must not sell the item twice, so the listener is expected to hear of
    // one sale.
    pedestal->Seller()->OnCompleted.Raise(nullptr);
    EXPECT_FLOAT_EQ(pedestal->ActiveBuyPoint()->ProcessValue(), 1.0f);
    EXPECT_TRUE(pedestal->IsSold());
    EXPECT_EQ(completions, 1);
    // Once sold, the pedestal hides its buy point so that it takes no further payment.
    EXPECT_FALSE(pedestal->ActiveBuyPoint()->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace Core::Environment
