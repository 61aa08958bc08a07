/*
 * Checks the two ways a pedestal sells its item: for money paid little by little, and for a
 * watched ad. The fixture has a trigger box as the buy point, an item priced 100 and test buyers
 * placed inside the box. Physics steps drive the sale: the first lets the seller notice the buyer,
 * and the following ones advance the payment or the ad request. Tests then compare the remaining
 * price, the buyer's money and items, and the completion events recorded by the fixture.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "game/gameplay/equipment/IEquipmentBuyer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/sellers/EquipmentItemForMoneySeller.h"
#include "game/gameplay/sellers/EquipmentItemRewardSeller.h"
#include "support/PhysicsTest.h"
#include "support/TempFolder.h"

#include <memory>

#include <gtest/gtest.h>

namespace Core::Sellers {
namespace {

using Engine::GameObject;

/// A buyer that stands still unless told otherwise.
class TestBuyer : public Engine::Component, public Equipment::IEquipmentBuyer {
public:
    // Tests set this to false to act out a buyer on the move, without shifting its body out of the
    // buy point.
    bool canBuy = true;
    Environment::ResourcesBackpack* money = nullptr;
    Equipment::ItemsBackpack* items = nullptr;

    [[nodiscard]] bool CanBuy() const override { return canBuy; }
    [[nodiscard]] Environment::ResourcesBackpack* ResourcesBackpack() const override { return money; }
    [[nodiscard]] Equipment::ItemsBackpack* ItemsBackpack() const override { return items; }
};

class SellersTest : public Orvelle::Testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* point = GameObject::Create("BuyPoint");
        auto* box = point->AddComponent<Engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({2, 2, 2});
        trigger = point->AddComponent<Tools::Trigger>();
        item.SetPrice(100);
        item.SetStats({0, 7});
    }

    /// A buyer inside the buy point carrying `carried`; a second collider when asked.
    TestBuyer* Buyer(int carried, bool twoColliders = false) {
        GameObject* object = Sphere("Buyer", {0, 0, 0}, 0.4f);
        object->AddComponent<Engine::Rigidbody>();
        if (twoColliders) {
            // The child has no rigidbody of its own, so both colliders belong to the one body and
            // the buy point is entered through two colliders by one buyer.
            GameObject* child = Sphere("Second", {0, 0, 0}, 0.3f);
            child->GetTransform()->SetParent(object->GetTransform());
        }
        auto* buyer = object->AddComponent<TestBuyer>();
        buyer->money = object->AddComponent<Environment::ResourcesBackpack>();
        // Runs before the amount is set, so the carried money is put into a backpack that is
        // already initialised.
        buyer->money->Init(nullptr, nullptr);
        buyer->money->ResourcesCount().SetValue(carried);
        buyer->items = object->AddComponent<Equipment::ItemsBackpack>();
        return buyer;
    }
    // Makes a seller with a straight curve, so the share paid equals the share of sellingTime
    // passed. The fixture holds one subscription, so a further call would stop listening to the
    // earlier seller.
    std::unique_ptr<EquipmentItemForMoneySeller> MoneySeller(float sellingTime) {
        Configs::Environment::PedestalSellerConfig config;
        config.AnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        config.SellingTime = sellingTime;
        auto seller =
            std::make_unique<EquipmentItemForMoneySeller>(*trigger, item, Engine::Vector3{}, config);
        completed = seller->OnCompleted.Subscribe([this](Equipment::IEquipmentBuyer* buyer) {
            ++sales;
            lastBuyer = buyer;
        });
        return seller;
    }

    Tools::Trigger* trigger = nullptr;
    Equipment::EquipmentItemData item;
    Engine::Subscription completed;
    int sales = 0;
    Equipment::IEquipmentBuyer* lastBuyer = nullptr;
};

// Price 100 over 2 s: each 0.02 s step pays 1 along the linear curve.
TEST_F(SellersTest, ABuyerStandingStillPaysAlongTheCurveAndWearsTheItemAtTheEnd) {
    auto seller = MoneySeller(2.0f);
    TestBuyer* buyer = Buyer(150);
    Steps(1); // enter
    // 50 steps are 1 s of 2, so half the price is paid. The tolerance of 1 covers rounding at a
    // step's edge, while the next check demands that the buyer lost exactly what the price dropped
    // by.
    Steps(50);
    EXPECT_NEAR(seller->RemainingPrice(), 50, 1);
    EXPECT_EQ(buyer->money->MoneyCount(), 150 - (100 - seller->RemainingPrice()));
    EXPECT_EQ(sales, 0);
    // Brings the total to 110 paying steps, past the 100 needed. The buyer ends with 150 - 100 =
    // 50.
    Steps(60);
    EXPECT_TRUE(seller->IsSold());
    EXPECT_EQ(buyer->money->MoneyCount(), 50);
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(lastBuyer, buyer);
    ASSERT_EQ(buyer->items->EquipmentItems().size(), 1u);
    Steps(10);
    EXPECT_EQ(buyer->money->MoneyCount(), 50) << "nothing more is taken once sold";
}

TEST_F(SellersTest, ABuyerInsideThroughTwoCollidersIsChargedOncePerStep) {
    auto seller = MoneySeller(2.0f);
    TestBuyer* buyer = Buyer(150, true);
    Steps(1);
    Steps(20);
    // 20 steps cost about 20; charging per collider would give about 40.
    EXPECT_NEAR(100 - seller->RemainingPrice(), 20, 1);
    EXPECT_EQ(buyer->money->MoneyCount(), 150 - (100 - seller->RemainingPrice()));
}

TEST_F(SellersTest, ASellingTimeOfZeroSellsAtTheFirstTick) {
    auto seller = MoneySeller(0.0f);
    // Carries exactly the price, so the whole amount must go in one payment and leave 0. One of
    // the two steps is for entering.
    TestBuyer* buyer = Buyer(100);
    Steps(2);
    EXPECT_TRUE(seller->IsSold());
    EXPECT_EQ(buyer->money->MoneyCount(), 0);
    EXPECT_EQ(sales, 1);
}

TEST_F(SellersTest, ABuyerWithoutMoneyIsForgottenUntilItComesBack) {
    auto seller = MoneySeller(2.0f);
    TestBuyer* buyer = Buyer(0);
    Steps(3);
    EXPECT_EQ(seller->RemainingPrice(), 100);
    // -1 is the answer for a buyer the seller is not keeping track of, as distinct from one that
    // has paid 0 so far.
    EXPECT_EQ(seller->TotalMoneySpend(buyer), -1);
    buyer->money->ResourcesCount().SetValue(100);
    Steps(5);
    EXPECT_EQ(seller->RemainingPrice(), 100) << "pays nothing more on this visit";
    // The visit has to end and begin again. Each move gets its own step, because without one
    // between them the seller would not see the buyer leave.
    buyer->GetTransform()->SetPosition({10, 0, 0});
    Steps(1);
    buyer->GetTransform()->SetPosition({0, 0, 0});
    Steps(1);
    Steps(10);
    EXPECT_LT(seller->RemainingPrice(), 100) << "a new visit pays again";
}

TEST_F(SellersTest, MovingOrAPauseHoldsTheProgressWhichResumesFromTheSameTime) {
    auto seller = MoneySeller(2.0f);
    TestBuyer* buyer = Buyer(150);
    Steps(1);
    Steps(10);
    const int paid = 100 - seller->RemainingPrice();
    buyer->canBuy = false;
    Steps(10);
    EXPECT_EQ(100 - seller->RemainingPrice(), paid);
    buyer->canBuy = true;
    seller->SetPause(true);
    Steps(10);
    EXPECT_EQ(100 - seller->RemainingPrice(), paid);
    seller->SetPause(false);
    Steps(1);
    // One step pays 1 more. Had the curve's time run on during the 20 held steps, about 21 would
    // be taken at once.
    EXPECT_EQ(100 - seller->RemainingPrice(), paid + 1) << "the curve goes on from where it stopped";
}

TEST_F(SellersTest, TwoBuyersPayIntoOnePriceAndTheOneWhoCompletesItGetsTheItem) {
    auto seller = MoneySeller(2.0f);
    TestBuyer* first = Buyer(30);
    TestBuyer* second = Buyer(200);
    Steps(1);
    // Both pay 1 per step: after 40 steps the first has given all its 30 and the second 40, so 100
    // - 70 = 30 remain.
    Steps(40);
    EXPECT_EQ(first->money->MoneyCount(), 0) << "pays what it has";
    EXPECT_NEAR(seller->RemainingPrice(), 30, 1) << "both pay into the one price";
    Steps(35);
    ASSERT_TRUE(seller->IsSold());
    EXPECT_EQ(lastBuyer, second);
    EXPECT_EQ(first->items->EquipmentItems().size(), 0u);
    // The second pays the last 30 alone, 70 in total, and 70 + 30 make the price with nothing
    // overpaid.
    EXPECT_EQ(200 - second->money->MoneyCount() + 30, 100);
}

class RewardSellerTest : public SellersTest {
protected:
    void SetUp() override {
        SellersTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::Prefs::Reset();
        Engine::PublisherSdk::Reset();
        Engine::SdkStandInConfig config;
        config.InitializeAfterFrames = 0;
        config.AdDurationMs = 100;
        config.Rewarded["*"] = Engine::AdPlacementConfig{};
        Engine::PublisherSdk::UseStandInConfig(config);
        Engine::PublisherSdk::Initialize({"orvelle"});
    }
    void TearDown() override {
        // Undone before the base fixture, and while the temporary folder, a member, still exists.
        Engine::PublisherSdk::Reset();
        Engine::Prefs::Reset();
        Engine::Application::Reset();
        SellersTest::TearDown();
    }
    // Counts by kind, as the request list can hold requests other than rewarded ads.
    int RewardedRequests() const {
        int count = 0;
        for (const auto& request : Engine::PublisherSdk::Requests()) {
            count += request.kind == Engine::SdkRequestKind::ShowRewarded ? 1 : 0;
        }
        return count;
    }
    Orvelle::Testing::TempFolder folder;
};

TEST_F(RewardSellerTest, AStandingBuyerIsAskedOnceAndAWatchedAdEquipsItOnce) {
    EquipmentItemRewardSeller seller(*trigger, item);
    // Starts at -1 so that the 0 expected later can come only from the event.
    int changes = -1;
    int sold = 0;
    auto changed = seller.OnBuyingProcessChanged.Subscribe([&](int remaining) { changes = remaining; });
    auto done = seller.OnCompleted.Subscribe([&](Equipment::IEquipmentBuyer*) { ++sold; });
    TestBuyer* buyer = Buyer(0);
    Steps(30);
    // The ad takes time to finish, so this waits for the sale, with a limit that ends the wait if
    // it never comes.
    runtime->RunUntil([&] { return seller.IsSold(); }, 600);
    EXPECT_TRUE(seller.IsSold());
    EXPECT_EQ(RewardedRequests(), 1) << "one ad per visit, not one per step";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(sold, 1);
    // A direct second call on a sold item must neither equip it nor raise completion again.
    seller.SellItem(*buyer);
    EXPECT_EQ(buyer->items->EquipmentItems().size(), 1u) << "never equipped twice";
    EXPECT_EQ(sold, 1);
}

} // namespace
} // namespace Core::Sellers
