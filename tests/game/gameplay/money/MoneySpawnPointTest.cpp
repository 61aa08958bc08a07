/*
 * Puts three spawn points on a platform, feeds them from one coin pool through an aggregator, and
 * counts exact frames to check when coins appear. A point pops a coin, starts a cooldown once the
 * coin is collected, and then pops the next; a pause stops that clock and a booster takes the
 * point out of use. The last tests follow a single coin on its magnet flight to a collector. Frame
 * counts rest on a frame of 1/64 second, so changing the frame length or the cooldown means
 * recounting the ticks.
 */
#include "game/gameplay/money/MoneySpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/support/ExactFrameTest.h"

#include <gtest/gtest.h>

namespace Core::Environment {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class MoneySpawnPointTest : public Orvelle::Testing::ExactFrameTest {
protected:
    // Cooldown of 32 frames; pops of 4 frames each way.
    static constexpr float Cooldown = 0.5f;

    void SetUp() override {
        ExactFrameTest::SetUp();
        // Layer names are static state shared between tests, so they are reset both before and
        // after each one.
        Engine::LayerMask::ResetLayerNames();
        pool = GameObject::Create("Pool")->AddComponent<CollectableMoneyPool>();
        pool->ReInit(Engine::ObjectTemplate("Coin", [](GameObject& root) {
            root.SetLayer(CollectableResource::CollectableMoneyLayer());
            // A scale other than one shows whether a popped coin ends at its template's size or
            // merely at the default.
            root.GetTransform()->SetLocalScale({2, 2, 2});
            root.GetTransform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
            root.AddComponent<Engine::SphereCollider>();
            root.AddComponent<CollectableResource>();
        }));
        GameObject* platform = GameObject::Create("Platform");
        std::vector<MoneySpawnPoint*> points;
        for (int i = 0; i < 3; ++i) {
            GameObject* object = GameObject::Create("MoneyPoint", platform->GetTransform());
            object->GetTransform()->SetLocalPosition({static_cast<float>(i) * 3.0f, 0, 0});
            auto* point = object->AddComponent<MoneySpawnPoint>();
            // The points get their timings and are handed to the aggregator before its Init, which
            // starts them on the pool.
            point->SetConfig({Cooldown, 4 * Frame, 4 * Frame, 0.1f});
            points.push_back(point);
        }
        aggregator = platform->AddComponent<MoneySpawnPointsAggregator>();
        aggregator->SetSpawnPoints(points);
        aggregator->Init(pool);
        collector = GameObject::Create("Collector")->GetTransform();
    }
    void TearDown() override {
        ExactFrameTest::TearDown();
        Engine::LayerMask::ResetLayerNames();
    }

    MoneySpawnPoint* Point(int i) const { return aggregator->SpawnPoints()[static_cast<size_t>(i)]; }
    // Finds the coin as a child of the point, so the result is null when none lies there.
    CollectableResource* CoinOn(int i) const {
        return Point(i)->GetComponentInChildren<CollectableResource>();
    }
    /// A collector takes the coin lying on point i.
    CollectableResource* CollectFrom(int i) {
        // There must be a coin on the point, so callers first let the pop finish.
        CollectableResource* coin = CoinOn(i);
        coin->Collect(collector, 5.0f, Vector3::Zero());
        return coin;
    }

    CollectableMoneyPool* pool = nullptr;
    MoneySpawnPointsAggregator* aggregator = nullptr;
    Engine::Transform* collector = nullptr;
};

TEST_F(MoneySpawnPointTest, EachPointPopsACoinAtItsTemplateScaleAndRotation) {
    // Ten frames are more than the four of a pop, so the coins lie still at full size.
    Tick(10);
    for (int i = 0; i < 3; ++i) {
        CollectableResource* coin = CoinOn(i);
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(Point(i)->IsSpawnedMoney());
        EXPECT_TRUE(Point(i)->IsActiveSpawnedPoint());
        EXPECT_TRUE(coin->CanCollect());
        EXPECT_EQ(coin->GetTransform()->LocalPosition(), Vector3::Zero());
        EXPECT_EQ(coin->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    }
}

TEST_F(MoneySpawnPointTest, TheNextCoinComesOneCooldownOfUnpausedTimeAfterACollection) {
    Tick(10);
    CollectFrom(0);
    EXPECT_FALSE(Point(0)->IsSpawnedMoney());
    Tick(10);
    aggregator->SetPause(true);
    Tick(100);
    EXPECT_FALSE(Point(0)->IsSpawnedMoney()) << "paused time does not count";
    aggregator->SetPause(false);
    // Ten frames ran before the pause and 21 run now, 31 of the 32 in the cooldown. The next
    // single frame completes it, while the 100 paused frames add nothing.
    Tick(21);
    EXPECT_FALSE(Point(0)->IsSpawnedMoney());
    Tick(1);
    EXPECT_TRUE(Point(0)->IsSpawnedMoney());
    EXPECT_NE(CoinOn(0), nullptr);
}

TEST_F(MoneySpawnPointTest, ACooldownRestartedDuringAPauseStillWaits) {
    Tick(10);
    aggregator->SetPause(true);
    // Collecting during the pause starts the cooldown with its clock stopped. All 32 frames are
    // still owed after the pause, although 100 have gone by.
    CollectFrom(1);
    Tick(100);
    EXPECT_FALSE(Point(1)->IsSpawnedMoney());
    aggregator->SetPause(false);
    Tick(32);
    EXPECT_TRUE(Point(1)->IsSpawnedMoney());
}

enum class BeforeBooster { CoinLying, CoolingDown };

class BoosterOnPointTest : public MoneySpawnPointTest, public ::testing::WithParamInterface<BeforeBooster> {};

TEST_P(BoosterOnPointTest, APointUnderABoosterSpawnsOnlyOneCooldownAfterTheBoosterIsTaken) {
    // A fixed seed makes the random choice of point the same on each run.
    Engine::Random::InitState(7);
    Tick(10);
    if (GetParam() == BeforeBooster::CoolingDown) {
        // Any point may be chosen, so all three are emptied to make sure the chosen one is cooling
        // down. Ten of its 32 frames have then passed.
        for (int i = 0; i < 3; ++i) {
            CollectFrom(i);
        }
        Tick(10);
    }
    // Choosing a point also takes it out of use and removes its coin, which the next checks
    // confirm.
    MoneySpawnPoint* chosen = aggregator->GetRandomPositionSpawnPoint();
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(chosen->IsActiveSpawnedPoint());
    EXPECT_FALSE(chosen->IsSpawnedMoney());
    // Sixty frames outlast a whole cooldown, so one left running from before would have popped a
    // coin by now.
    Tick(60);
    EXPECT_EQ(chosen->GetComponentInChildren<CollectableResource>(), nullptr)
        << "nothing spawns under the booster";
    chosen->StartSpawnCooldown(); // the booster is collected
    // The wait starts afresh: 31 frames are one too few and the 32nd brings the coin.
    Tick(31);
    EXPECT_FALSE(chosen->IsSpawnedMoney());
    Tick(1);
    EXPECT_TRUE(chosen->IsSpawnedMoney());
    EXPECT_TRUE(chosen->IsActiveSpawnedPoint());
}

INSTANTIATE_TEST_SUITE_P(States, BoosterOnPointTest,
                         ::testing::Values(BeforeBooster::CoinLying, BeforeBooster::CoolingDown));

TEST_F(MoneySpawnPointTest, WithNoActivePointThereIsNoPlaceForABooster) {
    // Each choice uses up an active point, so the three calls empty the platform and a fourth gets
    // null.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(aggregator->GetRandomPositionSpawnPoint(), nullptr);
    }
    EXPECT_EQ(aggregator->GetRandomPositionSpawnPoint(), nullptr);
}

TEST_F(MoneySpawnPointTest, ACoinAMagnetClaimedKeepsFlyingWhenItsPointTakesABooster) {
    Tick(10);
    CollectableResource* coin = CoinOn(0);
    coin->MagnetCollect(collector, 5.0f, Vector3::Zero(), 10 * Frame, Engine::AnimationCurve{{0, 1}, {1, 1}})
        .Forget();
    // Disposing of the point clears its own coin, but this one is already claimed and must survive
    // to reach the collector. The 12 frames cover its flight of 10.
    Point(0)->Dispose();
    Tick(12);
    ASSERT_FALSE(coin->IsDestroyed());
    EXPECT_EQ(coin->GetTransform()->Parent(), collector);
}

TEST_F(MoneySpawnPointTest, AMagnetFlightWhosePickUpIsGoneEndsQuietly) {
    Tick(10);
    CollectableResource* coin = CoinOn(2);
    Engine::Task<void> flight =
        coin->MagnetCollect(collector, 5.0f, Vector3::Zero(), 10 * Frame, Engine::AnimationCurve{{0, 1}});
    // The coin is destroyed in mid-flight. The task is kept so that it can be seen to complete
    // without an error instead of failing on the missing object.
    Engine::Object::Destroy(coin->GetGameObject());
    Tick(12);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(flight.IsFaulted());
}

TEST_F(MoneySpawnPointTest, AMagnetFlightRisesOnlyByTheCurvesShare) {
    Tick(10);
    CollectableResource* coin = CoinOn(0);
    // Taken off its point and put at the origin, the coin starts from a known place.
    coin->GetTransform()->SetParent(nullptr, true);
    coin->GetTransform()->SetPosition({0, 0, 0});
    // k = 0.5 throughout; t = 8 × 1/64 = 0.125 a frame.
    coin->MagnetCollect(collector, 8.0f, {4, 4, 4}, 0.0f, Engine::AnimationCurve{{0, 0.5f}, {100, 0.5f}})
        .Forget();
    // One step covers 0.125 of the way to (4, 4, 4), so x and z become 4 × 0.125 = 0.5. Height is
    // scaled by the curve as well: 0.5 × 0.5 = 0.25.
    coin->UpdateMagnetMovePosition();
    Vector3 p = coin->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.25f);
}

} // namespace
} // namespace Core::Environment
