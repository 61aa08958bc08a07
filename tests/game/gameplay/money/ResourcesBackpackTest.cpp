/*
 * Follows coins from detection to the stack on a backpack and from there to the place of payment,
 * checking the money counted against the coins carried. Most tests raise the pick-up trigger's
 * event by hand, so counting is tested without physics; the magnet sweep and the walking buyer use
 * real colliders. Money and coins are separate sums: a multiplier adds money without adding coins,
 * and a payment sends fewer coins than money to match. Counting happens at detection, while
 * flights take further frames, which is why many checks come before any tick.
 */
#include "game/gameplay/money/ResourcesBackpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/CollectableResourcesTrigger.h"
#include "game/support/ExactFrameTest.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace Core::Environment {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The collectable money layer and the collider let the sweep and the pick-up sphere find the coin.
Engine::ObjectTemplate CoinTemplate() {
    return Engine::ObjectTemplate("Coin", [](GameObject& root) {
        root.SetLayer(CollectableResource::CollectableMoneyLayer());
        root.AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        root.AddComponent<CollectableResource>();
    });
}

class ResourcesBackpackTest : public Orvelle::Testing::ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::LayerMask::ResetLayerNames();
        pool = GameObject::Create("Pool")->AddComponent<CollectableMoneyPool>();
        pool->ReInit(CoinTemplate());
        GameObject* owner = GameObject::Create("Buyer");
        // Owner and backpack stand away from the origin, so a coin that ends at local zero has
        // really reached the backpack and not just the world's centre.
        owner->GetTransform()->SetPosition({10, 0, 0});
        GameObject* triggerObject = GameObject::Create("PickUpSphere", owner->GetTransform());
        triggerObject->AddComponent<Engine::SphereCollider>()->SetRadius(1.0f);
        trigger = triggerObject->AddComponent<CollectableResourcesTrigger>();
        backpack = GameObject::Create("Backpack", owner->GetTransform())->AddComponent<ResourcesBackpack>();
        backpack->GetTransform()->SetLocalPosition({0, 1, -0.5f});
        // Init is left to the tests, which choose the multiplier or check the state before it.
        backpack->SetResourcesTrigger(trigger);
    }
    void TearDown() override {
        ExactFrameTest::TearDown();
        Engine::LayerMask::ResetLayerNames();
    }

    void InitWith(float multiplier) {
        // With no entity given, this is not a player's backpack and asks for no sound.
        backpack->Init(nullptr, std::make_shared<Entities::ResourceEarningStat>(multiplier));
    }
    /// A coin from the pool, lying at `position`.
    CollectableResource* Coin(Vector3 position = {0, 0, 5}) {
        // Coins come from the pool as in play, so a paid coin has somewhere to return to. It is
        // taken off its parent first, which makes the given position a world position.
        GameObject* object = pool->Pool().Get();
        object->GetTransform()->SetParent(nullptr, false);
        object->GetTransform()->SetPosition(position);
        auto* coin = object->GetComponent<CollectableResource>();
        coin->SetCanCollect(true);
        return coin;
    }
    // Raises the event that the sphere would raise, so the coin may lie anywhere.
    CollectableResource* Detect(Vector3 position = {0, 0, 5}) {
        CollectableResource* coin = Coin(position);
        trigger->ResourceDetected.Raise(coin);
        return coin;
    }

    CollectableMoneyPool* pool = nullptr;
    CollectableResourcesTrigger* trigger = nullptr;
    ResourcesBackpack* backpack = nullptr;
};

TEST_F(ResourcesBackpackTest, StackedCoinsRiseByTheStepUpToTheMaximumThenShareTheTop) {
    InitWith(1.0f);
    std::vector<CollectableResource*> coins;
    for (int i = 0; i < 12; ++i) {
        coins.push_back(Detect());
    }
    EXPECT_EQ(backpack->MoneyCount(), 12);
    // Coin i, counted from zero, sits at 0.2 × i but no higher than 2.0. The eleventh reaches the
    // top and the twelfth shares its place.
    const float expected[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.0f};
    for (int i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(coins[i]->Offset().y, expected[i]) << "coin " << i + 1;
        EXPECT_TRUE(coins[i]->IsMoving());
        EXPECT_FALSE(coins[i]->CanCollect());
        EXPECT_EQ(coins[i]->GetTransform()->Parent(), backpack->GetTransform());
    }
}

TEST_F(ResourcesBackpackTest, AFlightEndsExactlyOnItsPlaceWithNoTurn) {
    InitWith(1.0f);
    CollectableResource* coin = Detect({3, 2, 4});
    // Turned after the flight has begun, so the landing must clear the rotation as well. The exact
    // comparisons need the flight to end by setting its final values, not by coming close.
    coin->GetTransform()->SetRotation(Engine::Quaternion::Euler(30, 60, 0));
    Tick(120);
    EXPECT_FALSE(coin->IsMoving());
    EXPECT_EQ(coin->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(coin->GetTransform()->LocalRotation(), Engine::Quaternion::Identity());
}

TEST_F(ResourcesBackpackTest, ACoinAlreadyTakenOrFlyingIsNotCountedAgain) {
    InitWith(1.0f);
    CollectableResource* coin = Detect();
    // The first coin is offered twice and the second was claimed before it was offered. Neither
    // extra event may add money or a place in the stack.
    trigger->ResourceDetected.Raise(coin);
    CollectableResource* claimed = Coin();
    claimed->SetCanCollect(false);
    trigger->ResourceDetected.Raise(claimed);
    EXPECT_EQ(backpack->MoneyCount(), 1);
    EXPECT_EQ(backpack->Stack().size(), 1u);
}

struct EarningCase {
    float multiplier;
    int coins;
    std::vector<int> countsAfterEachCoin;
};

class EarningTest : public ResourcesBackpackTest, public ::testing::WithParamInterface<EarningCase> {};

// The share above one gathers as a fraction and pays out in whole units. At 1.5 each coin leaves
// 0.5 over, so the second and fourth coins bring 2 and the counts run 1, 3, 4, 6. At 2.3 the extra
// after four coins is 5.2, which makes 4 + 5 = 9. A multiplier of zero takes nothing away.
TEST_P(EarningTest, EachCoinAddsOneAndTheMultipliersWholeShareOfExtraMoney) {
    const EarningCase& c = GetParam();
    InitWith(c.multiplier);
    std::vector<int> counts;
    for (int i = 0; i < c.coins; ++i) {
        Detect();
        counts.push_back(backpack->MoneyCount());
    }
    EXPECT_EQ(counts, c.countsAfterEachCoin);
    // Extra money puts no extra coins on the back.
    EXPECT_EQ(static_cast<int>(backpack->Stack().size()), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, EarningTest,
                         ::testing::Values(EarningCase{1.0f, 3, {1, 2, 3}},
                                           EarningCase{1.5f, 4, {1, 3, 4, 6}},
                                           // 1.3 a coin: 1, 1, 1, then 2 once the fractions add up.
                                           EarningCase{2.3f, 4, {2, 4, 6, 9}},
                                           EarningCase{0.0f, 3, {1, 2, 3}}));

struct PaymentCase {
    const char* name;
    float multiplier;
    int coins;
    int pay;
    bool paid;
    int moneyAfter;
    int coinsLeft;
};

class PaymentTest : public ResourcesBackpackTest, public ::testing::WithParamInterface<PaymentCase> {};

// A payment is made in full or not at all. Dividing by the multiplier gives the coins to send: 6
// money at 1.5 is 4 coins. A refusal leaves both money and stack as they were while money remains.
TEST_P(PaymentTest, PaysWholeOrRefusesAndSendsOneCoinPerMultiplierOfMoney) {
    const PaymentCase& c = GetParam();
    InitWith(c.multiplier);
    for (int i = 0; i < c.coins; ++i) {
        Detect();
    }
    EXPECT_EQ(backpack->TryDropMoneyTo(c.pay, {0, 0, -5}), c.paid);
    EXPECT_EQ(backpack->MoneyCount(), c.moneyAfter);
    EXPECT_EQ(static_cast<int>(backpack->Stack().size()), c.coinsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Payments, PaymentTest,
    ::testing::Values(PaymentCase{"ExtraMoneyIsPaidWithoutCoins", 1.5f, 4, 6, true, 0, 0},
                      PaymentCase{"MoreThanCarriedIsRefused", 1.0f, 4, 5, false, 4, 4},
                      PaymentCase{"NothingAskedNothingFlies", 1.0f, 4, 0, true, 4, 4},
                      PaymentCase{"ANegativeAmountIsRefused", 1.0f, 4, -2, false, 4, 4},
                      PaymentCase{"AZeroMultiplierCountsAsOne", 0.0f, 3, 3, true, 0, 0},
                      PaymentCase{"PartOfTheMoney", 1.0f, 5, 2, true, 3, 3}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

TEST_F(ResourcesBackpackTest, WithNoMoneyLeftAnAttemptSendsTheLeftoverCoinsAndFails) {
    InitWith(1.5f);
    Detect();
    // One coin at 1.5 has brought 1 money and half a unit not yet paid out. Paying 1 is worth 1 /
    // 1.5 = 0.67 of a coin, less than a whole one, so the coin stays although the money is gone.
    ASSERT_TRUE(backpack->TryDropMoneyTo(1, {0, 0, -5}));
    EXPECT_EQ(backpack->MoneyCount(), 0);
    EXPECT_EQ(backpack->Stack().size(), 1u) << "two thirds of a coin stays on the back";
    // The second attempt fails for lack of money, yet it clears the stack, so no coin stays on an
    // empty backpack.
    EXPECT_FALSE(backpack->TryDropMoneyTo(1, {0, 0, -5}));
    EXPECT_TRUE(backpack->Stack().empty());
}

TEST_F(ResourcesBackpackTest, PaidCoinsFlyToThePositionShrinkAndReturnToThePool) {
    InitWith(1.0f);
    CollectableResource* coin = Detect();
    Tick(60);
    // The pool may already hold idle coins, so the return is measured as a difference.
    int parked = pool->Pool().CountInactive();
    ASSERT_TRUE(backpack->TryDropMoneyTo(1, {0, 0, -5}));
    EXPECT_EQ(coin->GetTransform()->Parent(), nullptr);
    Tick(70); // the drop lasts a second
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->Pool().CountInactive(), parked + 1);
    // The coin must come back with its state reset, or its next user would get one that cannot be
    // collected or that sits at an old stack height.
    EXPECT_TRUE(coin->CanCollect()) << "a pooled coin can be collected again";
    EXPECT_EQ(coin->Offset(), Vector3::Zero());
}

TEST_F(ResourcesBackpackTest, ALockedBackpackCountsCoinsButTheyWaitInTheAir) {
    InitWith(1.0f);
    backpack->SetLockCollecting(true);
    CollectableResource* coin = Detect({3, 0, 3});
    Vector3 start = coin->GetTransform()->Position();
    Tick(30);
    // The lock holds back the flight but not the money. After unlocking, the same coin finishes
    // its flight without being detected again.
    EXPECT_EQ(backpack->MoneyCount(), 1);
    EXPECT_EQ(coin->GetTransform()->Position(), start);
    backpack->SetLockCollecting(false);
    Tick(120);
    EXPECT_FALSE(coin->IsMoving());
    EXPECT_EQ(coin->GetTransform()->LocalPosition(), Vector3::Zero());
}

TEST_F(ResourcesBackpackTest, BeforeInitItIsLockedAndEmpty) {
    EXPECT_TRUE(backpack->IsLockCollecting());
    EXPECT_EQ(backpack->MoneyCount(), 0);
    // Even a payment of zero is refused before Init, while an initialised backpack accepts it.
    EXPECT_FALSE(backpack->TryDropMoneyTo(0, {}));
    // The radius is that of the pick-up sphere made in SetUp.
    EXPECT_FLOAT_EQ(backpack->CollectionRadius(), 1.0f);
    backpack->MagneOverlapInRadius(100.0f, 100);
    EXPECT_EQ(backpack->MoneyCount(), 0);
}

TEST_F(ResourcesBackpackTest, AMagnetSweepCountsAllAtOnceAndStaggersTheFlights) {
    // The stagger is fixed at Init from that frame's time: 20 frames of 1/64 s.
    DuringNextUpdate([this] { InitWith(1.0f); });
    Vector3 centre = backpack->GetTransform()->Position();
    std::vector<CollectableResource*> near;
    for (int i = 0; i < 5; ++i) {
        // The coins lie between about 2.2 and 3 units from the centre, inside the sweep's radius
        // of 5; the far one at 30 is outside.
        near.push_back(Coin(centre + Vector3{static_cast<float>(i) - 2.0f, -1.0f, 2.0f}));
    }
    CollectableResource* far = Coin(centre + Vector3{0, 0, 30});
    int sounds = 0;
    auto listening = ResourcesBackpack::CollectionSoundRequested().Subscribe([&sounds] { ++sounds; });

    backpack->MagneOverlapInRadius(5.0f, 100);
    EXPECT_EQ(backpack->MoneyCount(), 5);
    EXPECT_EQ(sounds, 0) << "only a player's backpack asks for the sound";
    for (CollectableResource* coin : near) {
        EXPECT_FALSE(coin->CanCollect());
    }
    EXPECT_TRUE(far->CanCollect());
    // The first flies at once; the last starts 4/5 of the window later.
    Tick(1);
    int flying = 0;
    for (CollectableResource* coin : near) {
        // A coin joins the backpack when its flight starts, so the parent tells flying coins from
        // those counted but still waiting.
        flying += coin->GetTransform()->Parent() == backpack->GetTransform() ? 1 : 0;
    }
    EXPECT_EQ(flying, 1);
    // Five coins over 20 frames start 4 frames apart, the last after 16, so 21 frames in total
    // cover them all.
    Tick(20);
    for (CollectableResource* coin : near) {
        EXPECT_EQ(coin->GetTransform()->Parent(), backpack->GetTransform());
    }
    // A second sweep finds nothing it may take.
    backpack->MagneOverlapInRadius(5.0f, 100);
    EXPECT_EQ(backpack->MoneyCount(), 5);
}

TEST_F(ResourcesBackpackTest, APlayersBackpackAsksForTheCollectionSound) {
    GameObject* player = GameObject::Create("Player");
    // The tag marks the entity as the player, so it is set before Init receives it.
    player->SetTag("Player");
    auto* entity = player->AddComponent<Entities::Entity>();
    backpack->Init(entity, nullptr);
    int sounds = 0;
    auto listening = ResourcesBackpack::CollectionSoundRequested().Subscribe([&sounds] { ++sounds; });
    Detect();
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(backpack->MoneyCount(), 1) << "without an earning stat there is no extra money";
    EXPECT_TRUE(backpack->TryDropMoneyTo(1, {}));
    EXPECT_TRUE(backpack->Stack().empty());
}

TEST_F(ResourcesBackpackTest, ThePickUpSphereTakesACoinThatTheBuyerWalksOnto) {
    // Here physics must raise the event itself: the buyer gets a kinematic body and the sphere
    // becomes a trigger. One coin lies 0.5 from the sphere's centre, inside its radius of 1, and
    // the other lies 8 away.
    backpack->GetTransform()->Parent()->GetGameObject()->AddComponent<Engine::Rigidbody>()->SetKinematic(
        true);
    trigger->GetComponent<Engine::SphereCollider>()->SetTrigger(true);
    InitWith(1.0f);
    Coin({10, 0, 0.5f});
    Coin({10, 0, 8});
    Tick(4);
    EXPECT_EQ(backpack->MoneyCount(), 1);
}

TEST_F(ResourcesBackpackTest, ADestroyedBackpackStopsListeningToItsSphere) {
    InitWith(1.0f);
    Engine::Object::Destroy(backpack->GetGameObject());
    Tick();
    CollectableResource* coin = Coin();
    // The sphere outlives the backpack and still raises its event. The coin staying collectable
    // shows that nothing took it.
    trigger->ResourceDetected.Raise(coin);
    EXPECT_TRUE(coin->CanCollect());
}

} // namespace
} // namespace Core::Environment
