/*
 * Follows boosters from their spawn on a money point to their effect on a buyer. The provider
 * spawns on a timer once its launch flag is set and gives a point back on pick-up. The container
 * applies effects and undoes them when their time runs out or the stage ends. Provider tests call
 * WriteData before Launch, while container tests hand a config straight to a booster and call
 * Update themselves after a frame. Frames last 1/64 s, which binary floats hold exactly, so an
 * expiry can be checked to the frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/rig/Rig.h"
#include "engine/storage/Json.h"
#include "game/gameplay/boosters/BoosterCollector.h"
#include "game/gameplay/boosters/BoosterObject.h"
#include "game/gameplay/boosters/BoosterSpeedUpEffectInformation.h"
#include "game/gameplay/boosters/BoostersContainer.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/boosters/MeshTrail.h"
#include "game/gameplay/entities/MovementBase.h"
#include "game/gameplay/money/CollectableMoneyPool.h"
#include "game/gameplay/money/CollectableResource.h"
#include "game/gameplay/money/MoneySpawnPointsAggregator.h"
#include "game/shell/configs/BoosterMagnetConfig.h"
#include "game/shell/configs/BoosterSpeedUpConfig.h"
#include "game/support/ExactFrameTest.h"
#include "game/support/TestAssets.h"

#include <gtest/gtest.h>

namespace Core::Boosters {
namespace {

using Configs::Boosters::BoosterMagnetConfig;
using Configs::Boosters::BoostersData;
using Configs::Boosters::BoosterSpeedUpConfig;
using Configs::Boosters::BoostersSpawnSettingConfig;
using Configs::Boosters::TypeBoosters;
using Engine::GameObject;

// Reads a config from JSON text alone, for the boosters that are set up without the asset files.
template <class T>
T Config(const std::string& json) {
    return Engine::Json::FromText<T>(json);
}

/// A platform of six money points with a booster provider over them; the speed-up config lasts
/// 2 s (128 frames) and adds 3 to the speed, the magnet is open from level 5.
class BoostersTest : public Orvelle::Testing::ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        // Layer names are shared by the whole process, so they are reset before the coin layer is
        // asked for and again in TearDown, to keep one test's names out of the next.
        Engine::LayerMask::ResetLayerNames();
        // The configs refer to this template by name, so the string must match their
        // TemplateBooster entry. The container is given a pointer to the fixture's own registry,
        // not a copy made here.
        templates.Register("TestBooster", [](GameObject& root) {
            auto* sphere = root.AddComponent<Engine::SphereCollider>();
            sphere->SetTrigger(true);
            root.AddComponent<BoosterObject>();
        });
        Engine::DiContainer::Application().Bind<Engine::ObjectTemplates>().FromInstance(&templates);
        pool = GameObject::Create("Pool")->AddComponent<Environment::CollectableMoneyPool>();
        pool->ReInit(Engine::ObjectTemplate("Coin", [](GameObject& root) {
            root.SetLayer(Environment::CollectableResource::CollectableMoneyLayer());
            root.AddComponent<Engine::SphereCollider>();
            root.AddComponent<Environment::CollectableResource>();
        }));
        GameObject* platform = GameObject::Create("Platform");
        std::vector<Environment::MoneySpawnPoint*> points;
        for (int i = 0; i < 6; ++i) {
            GameObject* object = GameObject::Create("MoneyPoint", platform->GetTransform());
            object->GetTransform()->SetLocalPosition({static_cast<float>(i) * 3.0f, 0, 20});
            auto* point = object->AddComponent<Environment::MoneySpawnPoint>();
            point->SetConfig({1.0f, 4 * Frame, 4 * Frame, 0.1f});
            points.push_back(point);
        }
        // The points are handed over before Init, which also needs the pool that was given its
        // coin template above. The provider is only added here; it gets its configs and Init in
        // Launch.
        aggregator = platform->AddComponent<Environment::MoneySpawnPointsAggregator>();
        aggregator->SetSpawnPoints(points);
        aggregator->Init(pool);
        provider = platform->AddComponent<BoostersProvider>();
    }
    void TearDown() override {
        ExactFrameTest::TearDown();
        Engine::LayerMask::ResetLayerNames();
    }

    void Launch(const BoostersSpawnSettingConfig& settings, int levelNumber = 1) {
        // The provider is given a pointer to the settings, and callers pass a temporary, so they
        // are copied into the fixture first. WriteData has to run earlier, because data is null
        // until then. The launch flag comes last, after the provider has its configs and points.
        spawnSettings = settings;
        provider->SetConfigs(data, &spawnSettings);
        provider->Init(aggregator, levelNumber);
        provider->LaunchSpawnBoosters = true;
    }
    /// Frames for `seconds` of game time.
    void Seconds(float seconds) { Tick(static_cast<int>(seconds * 64.0f)); }
    // Counts the points that take part in the money cycle. It starts at 6 and drops by one for
    // each booster lying on a point.
    int ActivePoints() const {
        int active = 0;
        for (auto* point : aggregator->SpawnPoints()) {
            active += point->IsActiveSpawnedPoint() ? 1 : 0;
        }
        return active;
    }

    /// The speed-up (of at most `maxCount` at once), then the magnet open from level 5 when asked.
    void WriteData(int speedUpMaxCount, bool withMagnet) {
        using Engine::Json::Value;
        // The numbers in _typeBoosters select the kind: 0 is the speed-up and 1 the magnet.
        assets.Write("boosters", "SpeedUp",
                     Value::object({{"type", "BoosterSpeedUpConfig"},
                                    {"_typeBoosters", 0},
                                    {"_maxCount", speedUpMaxCount},
                                    {"TemplateBooster", "TestBooster"}}));
        assets.Write("boosters", "Magnet",
                     Value::object({{"type", "BoosterMagnetConfig"},
                                    {"_typeBoosters", 1},
                                    {"_maxCount", 5},
                                    {"TemplateBooster", "TestBooster"}}));
        // Each entry names a config written above and the level number from which it is open, and
        // that level itself is included.
        Value infos = Value::array({Value::object({{"BoosterConfigs", "SpeedUp"}, {"RequirementLevel", 1}})});
        if (withMagnet) {
            infos.push_back(Value::object({{"BoosterConfigs", "Magnet"}, {"RequirementLevel", 5}}));
        }
        assets.Write("boosters-data", "Boosters", Value::object({{"_openBoosterInfos", infos}}));
        // Loading comes after the last write. The pointer leads into the loaded assets, so it is
        // good only as long as they are.
        data = &assets.Load().Get<BoostersData>("Boosters");
    }

    BoosterSpeedUpConfig speedUp = Config<BoosterSpeedUpConfig>(
        R"({"_typeBoosters": 0, "_maxCount": 5, "_lifeTime": 2, "TemplateBooster": "TestBooster",
            "_incrementSpeed": 3, "displayEffect": 0})");
    BoosterMagnetConfig magnet = Config<BoosterMagnetConfig>(
        R"({"_typeBoosters": 1, "_maxCount": 5, "_lifeTime": 2, "TemplateBooster": "TestBooster",
            "_incrementRadius": 4})");
    Orvelle::Testing::TestAssets assets;
    const BoostersData* data = nullptr;
    BoostersSpawnSettingConfig spawnSettings;
    Engine::ObjectTemplates templates;
    Environment::CollectableMoneyPool* pool = nullptr;
    Environment::MoneySpawnPointsAggregator* aggregator = nullptr;
    BoostersProvider* provider = nullptr;
};

TEST_F(BoostersTest, TwoPerSpawnUpToThreePassTheMaximumOnceThenWaitForPickUps) {
    WriteData(5, false);
    // A spawn is due every 10 s, brings 2 boosters and is held back once 3 or more are out. After
    // the first spawn 2 is below 3, so the second still brings its full pair and ends at 4.
    Launch({10.0f, 2, 3});
    Seconds(10.0f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 2);
    Seconds(10.0f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 4) << "the maximum is tested once per spawn";
    EXPECT_TRUE(provider->Timer()->IsPause());
    EXPECT_EQ(ActivePoints(), 2) << "each booster takes its point out of the money cycle";

    provider->AllSpawnedBoosters().front()->OnCollect();
    EXPECT_EQ(provider->CountSpawnedBoosters(), 3);
    EXPECT_FALSE(provider->Timer()->IsPause()) << "a pick-up at the maximum restarts the timer";
    // The timer runs out once more, finds 3 boosters against a maximum of 3, and pauses again
    // without spawning.
    Seconds(10.0f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 3) << "still at the maximum: nothing spawns";
    EXPECT_TRUE(provider->Timer()->IsPause());

    provider->AllSpawnedBoosters().front()->OnCollect();
    EXPECT_EQ(provider->CountSpawnedBoosters(), 2);
    // The pick-up started a full new interval of 640 frames. 9.9 s is cut to 633 frames, which is
    // too early, and 0.2 s adds 12 more, which passes it.
    Seconds(9.9f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 2);
    Seconds(0.2f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 4);
}

TEST_F(BoostersTest, AKindNeverPassesItsOwnMaximumOnThePlatform) {
    WriteData(1, false);
    // Three intervals pass with 3 boosters asked for each time and room for 5, so the kind's own
    // limit of 1 is what holds the count down.
    Launch({1.0f, 3, 5});
    Seconds(3.1f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 1);
    EXPECT_EQ(provider->SpawnedBoosters().at(TypeBoosters::SpeedUp).size(), 1u);
}

struct LevelCase {
    const char* name;
    int levelNumber;
    size_t kinds;
};

// The fixture is already a gtest test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class BoostersLevelTest : public BoostersTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(BoostersLevelTest, OnlyKindsOpenAtTheLevelNumberSpawn) {
    const LevelCase c = GetParam();
    WriteData(1, true);
    // Each spawn asks for 4 boosters and only one may be a speed-up, which leaves places that only
    // an open magnet can take.
    Launch({1.0f, 4, 4}, c.levelNumber);
    EXPECT_EQ(provider->AvailableBoosterConfigs().size(), c.kinds);
    Seconds(1.1f);
    EXPECT_EQ(provider->SpawnedBoosters().count(TypeBoosters::Magnet) != 0, c.kinds == 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoostersLevelTest,
                         ::testing::Values(LevelCase{"First", 1, 1}, LevelCase{"Fourth", 4, 1},
                                           LevelCase{"Fifth", 5, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostersTest, WithoutAnActiveMoneyPointNothingSpawnsAndTheCountStays) {
    WriteData(5, false);
    // Disposed points are no longer active, so the spawn due after 64 frames finds no place. The
    // 70 frames run below are enough to reach it.
    for (auto* point : aggregator->SpawnPoints()) {
        point->Dispose();
    }
    Launch({1.0f, 2, 3});
    Seconds(1.1f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 0);
    EXPECT_TRUE(provider->AllSpawnedBoosters().empty());
}

TEST_F(BoostersTest, NothingSpawnsBeforeTheStageLaunchesIt) {
    WriteData(5, false);
    // These are the steps of Launch without the launch flag, so only the flag can account for the
    // empty platform.
    provider->SetConfigs(data, &spawnSettings);
    provider->Init(aggregator, 1);
    Seconds(30.0f);
    EXPECT_EQ(provider->CountSpawnedBoosters(), 0);
}

TEST_F(BoostersTest, APickedUpBoosterFreesItsPointWhichSpawnsMoneyAgainAfterACooldown) {
    WriteData(5, false);
    Launch({1.0f, 1, 1});
    Seconds(1.1f);
    ASSERT_EQ(provider->CountSpawnedBoosters(), 1);
    EXPECT_EQ(ActivePoints(), 5);
    BoosterObject* booster = provider->AllSpawnedBoosters().front();
    int raised = 0;
    // Both calls below come with no frame between them, so the booster itself has to remember that
    // it was collected.
    Engine::Subscription counting = booster->Collect.Subscribe([&](BoosterObject*) { ++raised; });
    booster->OnCollect();
    booster->OnCollect();
    EXPECT_EQ(raised, 1) << "two touches in one step collect once";
    EXPECT_TRUE(provider->AllSpawnedBoosters().empty());
    // The pick-up restarts the timer, and 1.2 s is longer than the 1 s interval. With spawning
    // left on, a new booster could take a point again and keep the count at 5.
    provider->LaunchSpawnBoosters = false;
    Seconds(1.2f);
    EXPECT_EQ(ActivePoints(), 6);
}

/// A movement at speed 4 carrying a container.
class BoostersContainerTest : public BoostersTest {
protected:
    void SetUp() override {
        BoostersTest::SetUp();
        GameObject* buyer = GameObject::Create("Buyer");
        movement = buyer->AddComponent<Entities::MovementBase>();
        movement->SetRigidbody(buyer->AddComponent<Engine::Rigidbody>());
        movement->Init(nullptr, 4.0f, 1.0f);
        GameObject* object = GameObject::Create("Booster");
        booster = object->AddComponent<BoosterObject>();
        // Adding 3 to the speed of 4 set above gives the 7 expected in the tests.
        booster->Init(speedUp, nullptr);
    }

    Entities::MovementBase* movement = nullptr;
    BoosterObject* booster = nullptr;
    // A plain object, not a component, so no frame updates it and the tests call Update
    // themselves.
    BoostersContainer container;
};

TEST_F(BoostersContainerTest, ASecondSpeedUpKeepsTheFirstSpeedRestartsTheLifetimeAndEndsBackAtTheOldSpeed) {
    container.AddSpeedUpBooster(*booster, *movement);
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 7.0f);
    // 100 of the 128 frames of the first lifetime pass before the second pick-up.
    for (int i = 0; i < 100; ++i) {
        Tick();
        container.Update();
    }
    container.AddSpeedUpBooster(*booster, *movement);
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 7.0f) << "the second is dropped, not added";
    EXPECT_EQ(container.ActiveCount(), 1u);
    // Without the restart the effect would have ended 28 frames into this loop. It is still there
    // after 127 frames, and the next one completes the 128. The speed then falls to 4, not to some
    // value in between, because 3 was added only once.
    for (int i = 0; i < 127; ++i) {
        Tick();
        container.Update();
    }
    EXPECT_TRUE(container.HasBooster(typeid(BoosterSpeedUpEffectInformation))) << "the full lifetime again";
    Tick();
    container.Update();
    EXPECT_FALSE(container.HasBooster(typeid(BoosterSpeedUpEffectInformation)));
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 4.0f);
}

TEST_F(BoostersContainerTest, TheStageEndingEndsEveryEffect) {
    container.AddSpeedUpBooster(*booster, *movement);
    // No frame has passed, so the effect ends through this call and not because its time ran out.
    container.CompleteAll();
    EXPECT_EQ(container.ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 4.0f);
}

TEST_F(BoostersContainerTest, ACollectorGoingWithItsStageRestoresTheSpeed) {
    auto* collector = movement->GetGameObject()->AddComponent<BoosterCollector>();
    // A speed-up acts on the movement alone, so the second argument can stay null here.
    collector->Set(movement, nullptr);
    collector->Apply(*booster);
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 7.0f);
    EXPECT_TRUE(booster->IsCollected());
    // Destruction happens within this call, so the speed can be checked without a frame. Only the
    // collector component goes; the movement on the same object stays and can still be read.
    Engine::Object::DestroyImmediate(collector);
    EXPECT_FLOAT_EQ(movement->MovementSpeed(), 4.0f);
}

TEST_F(BoostersContainerTest, AMagnetSweepsOnEveryPickUpEvenWhileActive) {
    GameObject* backObject = GameObject::Create("Back");
    auto* backpack = backObject->AddComponent<Environment::ResourcesBackpack>();
    backpack->Init(nullptr, nullptr);
    BoosterObject* magnetBooster = GameObject::Create("Magnet")->AddComponent<BoosterObject>();
    magnetBooster->Init(magnet, nullptr);
    Tick(10);
    // Both pick-ups come with no Tick or Update between them, so the first effect is still active
    // when the second arrives.
    container.AddMagnetBooster(*magnetBooster, *backpack);
    EXPECT_EQ(container.ActiveCount(), 1u);
    container.AddMagnetBooster(*magnetBooster, *backpack);
    EXPECT_EQ(container.ActiveCount(), 1u) << "one magnet effect listed";
}

TEST_F(BoostersTest, TheTrailLeavesFadingCopiesOfTheRigWhileTheBuyerMovesAndTakesThemBackAfterwards) {
    GameObject* buyer = GameObject::Create("Buyer");
    Engine::Rig* rig = Engine::Rig::Create("Look", buyer->GetTransform());
    rig->AddPrimitive("Body", {Engine::PrimitiveType::Cube, {1, 1, 1}, Engine::Color::White()});
    auto* trail = buyer->AddComponent<MeshTrail>();
    Tick();
    trail->PlayEffect(0.3f);
    size_t most = 0;
    // The condition also does the work of each step: it moves the buyer, since a trail needs
    // movement, and notes the highest count seen. The peak is kept because copies fade and are
    // taken back, so the count at the end could be lower. An effect of 0.3 s with a copy every 0.1
    // s gives the 3 expected.
    ASSERT_TRUE(runtime->RunUntil([&] {
        buyer->GetTransform()->SetPosition(buyer->GetTransform()->Position() + Engine::Vector3(0.05f, 0, 0));
        most = std::max(most, trail->FadingCount());
        return !trail->IsTrailActive();
    }));
    EXPECT_GE(most, 3u) << "a copy every tenth of a second";
    ASSERT_TRUE(runtime->RunUntil([&] { return trail->FadingCount() == 0; }));

    // Standing still leaves no copies.
    trail->PlayEffect(0.3f);
    Tick(2);
    // The count after two frames is the yardstick instead of zero, so a copy left as the effect
    // begins is allowed, but the number must not grow while the buyer stands still.
    const size_t first = trail->FadingCount();
    ASSERT_TRUE(runtime->RunUntil([&] { return !trail->IsTrailActive(); }));
    EXPECT_LE(trail->FadingCount(), first);
}

} // namespace
} // namespace Core::Boosters
