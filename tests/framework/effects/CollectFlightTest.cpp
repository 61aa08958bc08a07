/*
 * Flies pooled items from a source to a target and checks their timing, arrival, reuse and what is
 * reported when an end point disappears; it then drives a particle shower that pays out a reward
 * in parts, and the installers that bind the pools. In the flight tests MakePool has to come
 * first, since it creates the pool, the controller and both end points. Fly then starts a request,
 * Tick moves time on, and the recorded progress values are the evidence: 1 for a flight that is
 * over, 0 for one that lost an end point. The shower tests count callbacks in the same way,
 * through fixture members.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/effects/EffectInstaller.h"
#include "framework/effects/Effects.h"
#include "framework/effects/collect/CollectController.h"
#include "framework/effects/collect/CollectEffect.h"
#include "framework/effects/collect/CollectInstaller.h"
#include "framework/effects/collect/CollectItem.h"
#include "framework/effects/collect/PoolCollectElements.h"
#include "support/EngineTest.h"

#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Effects::CollectEffect;

namespace {

Engine::ObjectTemplate ItemTemplate(CollectTypeItem kind) {
    // The kind is captured by value because the builder runs later, when a copy of the template is
    // made, and this function has returned by then.
    return Engine::ObjectTemplate(
        "Coin", [kind](Engine::GameObject& root) { root.AddComponent<CollectItem>()->m_typeItem = kind; });
}

/// A pool of `count` items of each kind, a controller over it, a source and a target ten units
/// apart, and a main camera.
class CollectFlightTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random choices of a flight repeatable, so the time bounds and the
        // left/right counts do not vary from run to run.
        Engine::Random::InitState(7);
        Engine::GameObject* eye = Engine::GameObject::Create("Camera");
        eye->SetTag(Engine::Camera::MainCameraTag);
        eye->AddComponent<Engine::Camera>();
        eye->GetTransform()->SetPosition({0, 0, -20});
    }

    void MakePool(int count) {
        Engine::GameObject* root = Engine::GameObject::Create("Collect");
        pool = root->AddComponent<PoolCollectElements>();
        for (CollectTypeItem kind : {CollectTypeItem::Ui, CollectTypeItem::World}) {
            PoolCollectElements::PoolCollectProtoInfo& info = pool->Info(kind);
            info.m_protoElement = ItemTemplate(kind);
            // The maximum equals the start count, so the pool is full from the beginning. A
            // request that finds no idle item cannot get a new one and has to take over an item in
            // flight.
            info.m_maxCount = count;
            info.m_startCount = count;
        }
        controller = root->AddComponent<CollectController>();
        controller->SetPool(pool);
        // The templates and counts must be set before this call, because the start items are made
        // from them.
        pool->CreateStartElements();
        from = Engine::GameObject::Create("From");
        to = Engine::GameObject::Create("To");
        to->GetTransform()->SetPosition({10, 0, 0});
    }

    /// Starts a flight that records every progress it reports.
    void Fly(std::vector<float>& reports, int64_t itemCount = 1,
             CollectTypeFly kind = CollectTypeFly::WorldToWorld) {
        // The callback holds `reports` by reference, so the caller's vector has to live until the
        // flight has ended.
        controller->ResourceFlight(kind, from, to, itemCount, nullptr, nullptr,
                                   [&reports](float progress) { reports.push_back(progress); });
    }

    PoolCollectElements* pool = nullptr;
    CollectController* controller = nullptr;
    Engine::GameObject* from = nullptr;
    Engine::GameObject* to = nullptr;
};

} // namespace

TEST_F(CollectFlightTest, OneItemFliesWithinTheDefaultTimesAndReportsArrivalWhateverTheCount) {
    MakePool(30);
    for (int64_t count : {1, 5}) {
        std::vector<float> reports;
        Fly(reports, count);
        int frames = 0;
        // The limit of 200 frames ends the loop when a flight does not report, and the time check
        // below then fails instead of the test hanging.
        while (reports.empty() && frames < 200) {
            Tick();
            ++frames;
        }
        // Frames become seconds at 60 a second. The accepted range is 0.9 to 1.75 seconds, or
        // about 54 to 105 frames, with three frames of slack in the upper bound.
        const float seconds = frames / 60.0f;
        EXPECT_GE(seconds, 0.9f) << count;
        EXPECT_LE(seconds, 0.3f + 1.4f + 3 / 60.0f) << count;
        // A request for five items still gives a single report of 1, not one for each item.
        EXPECT_EQ(reports, std::vector<float>{1.0f}) << count;
        EXPECT_EQ(controller->FlightsInProgress(), 0);
        EXPECT_TRUE(pool->Info(CollectTypeItem::World).m_outPool.empty());
    }
}

TEST_F(CollectFlightTest, AnItemArrivesAtATargetThatMovedAndGoesBackIdle) {
    MakePool(30);
    std::vector<float> reports;
    Fly(reports);
    // Thirty frames are half a second, less than the shortest flight of 0.9 seconds, so the item
    // is still in the air when its target moves.
    Tick(30);
    to->GetTransform()->SetPosition({0, 8, 0});
    // The item is fetched while it flies, because an arrived item is no longer in m_outPool. Its
    // position can still be read afterwards, as going idle deactivates the object but does not
    // move it.
    CollectItem* flying = pool->Info(CollectTypeItem::World).m_outPool.front().Get();
    ASSERT_NE(flying, nullptr);
    ASSERT_TRUE(runtime->RunUntil([&] { return !reports.empty(); }, 200));
    EXPECT_NEAR(Engine::Vector3::Distance(flying->GetTransform()->Position(), {0, 8, 0}), 0.0f, 1e-4f);
    EXPECT_FALSE(flying->IsPlaying);
    EXPECT_FALSE(flying->GetGameObject()->ActiveSelf());
}

TEST_F(CollectFlightTest, OverlappingRequestsEachReportTheirOwnArrival) {
    MakePool(30);
    std::vector<float> first;
    std::vector<float> second;
    Fly(first, 1);
    // Ten frames leave the first flight under way when the second starts, so both are open at
    // once. Each has its own vector, and a report sent to the wrong request would show up as a
    // missing or a doubled value.
    Tick(10);
    Fly(second, 4);
    ASSERT_TRUE(runtime->RunUntil([&] { return !first.empty() && !second.empty(); }, 300));
    EXPECT_EQ(first, std::vector<float>{1.0f});
    EXPECT_EQ(second, std::vector<float>{1.0f});
}

TEST_F(CollectFlightTest, WhenEveryItemFliesTheFirstIsTakenOverAndItsEarlierFlightEnds) {
    MakePool(2);
    std::vector<float> a;
    std::vector<float> b;
    std::vector<float> c;
    Fly(a);
    Fly(b);
    // The first request took the front item and the second took the other one. With both in flight
    // the third request has to reuse this one.
    CollectItem* firstItem = pool->Info(CollectTypeItem::World).m_poolObj.front().Get();
    Tick(2);
    Fly(c);
    EXPECT_EQ(pool->Info(CollectTypeItem::World).m_poolObj.size(), 2u);
    Tick();
    // A flight that loses its item reports 1, the same value as an arrival, so a listener cannot
    // tell the two apart. The report comes within one frame of the takeover.
    EXPECT_EQ(a, std::vector<float>{1.0f}) << "the flight that lost its item is over";
    EXPECT_TRUE(firstItem->IsPlaying) << "the item flies for the new request";
    ASSERT_TRUE(runtime->RunUntil([&] { return !c.empty(); }, 300));
    EXPECT_EQ(c, std::vector<float>{1.0f});
    // The item's arrival for `c` must not be reported to `a` a second time.
    EXPECT_EQ(a.size(), 1u);
    ASSERT_TRUE(runtime->RunUntil([&] { return !b.empty(); }, 300));
    EXPECT_EQ(controller->FlightsInProgress(), 0);
}

TEST_F(CollectFlightTest, ASourceOrTargetDestroyedMidFlightReportsZeroWithAWarning) {
    struct Case {
        bool destroyTarget;
        const char* warning;
    };
    MakePool(30);
    for (const Case& c : {Case{true, " endObject Was destroyed in animation"},
                          Case{false, " fromObject Was destroyed in animation"}}) {
        // Clearing the log keeps the warning of the first case from being found in the second.
        log.Clear();
        std::vector<float> reports;
        Fly(reports);
        // Twenty-five frames are about 0.42 seconds, still short of the shortest flight, so the
        // end point vanishes in mid-air.
        Tick(25);
        // Immediate destruction makes the object gone before the next Tick, so that one frame is
        // enough for the flight to notice and report 0.
        Engine::Object::DestroyImmediate(c.destroyTarget ? to : from);
        Tick();
        EXPECT_EQ(reports, std::vector<float>{0.0f}) << c.warning;
        EXPECT_TRUE(log.Contains(c.warning, Engine::LogType::Warning)) << c.warning;
        EXPECT_TRUE(pool->Info(CollectTypeItem::World).m_outPool.empty());
        (c.destroyTarget ? to : from) = Engine::GameObject::Create("Again");
        // A replaced target needs its place again for the next case. When the source was the one
        // replaced, this sets the position the target already had.
        to->GetTransform()->SetPosition({10, 0, 0});
    }
}

TEST_F(CollectFlightTest, AUiItemBowsAlongThePerpendicularInTheScreenPlaneAndKeepsItsDepthScale) {
    MakePool(1);
    CollectItem* item = pool->GetObjFromPool(CollectTypeItem::Ui, nullptr);
    CollectConfig config;
    // Both values of each pair are equal, so the curve has one fixed shape and exact coordinates
    // can be expected.
    config.m_posPerp = {0.5f, 0.5f};
    config.m_lenghtPerp = {0.2f, 0.2f};
    config.m_defaultScale = 2.0f;
    // The item is driven by hand, without the controller, so no frames pass. It gets the address
    // of a local config, which has to stay alive while the item uses it.
    item->SetInfo(CollectTypeFly::UiToUi, from, to, &config, nullptr);
    item->SetState(0.5f);
    // Middle point (5, 0) + 0.2 * (0, 10) = (5, 2); halfway along the curve is (5, 1).
    const Engine::Vector3 at = item->GetTransform()->Position();
    EXPECT_NEAR(at.x, 5.0f, 1e-4f);
    // A quadratic curve weighs its start, middle and end points by 1/4, 1/2 and 1/4 at the halfway
    // mark. That gives y = 0.5 * 2 = 1 and x = 0.5 * 5 + 0.25 * 10 = 5.
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    const Engine::Vector3 scale = item->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
    // The default scale of 2 reaches x but not z, which stays at 1.
    EXPECT_FLOAT_EQ(scale.z, 1.0f);
}

TEST_F(CollectFlightTest, LeftAndRightSendsAboutHalfOfTheFlightsToEachSide) {
    MakePool(1);
    CollectItem* item = pool->GetObjFromPool(CollectTypeItem::World, nullptr);
    int right = 0;
    constexpr int Flights = 400;
    for (int i = 0; i < Flights; ++i) {
        // Calling SetInfo again on the same item chooses a side anew, so one item is enough for
        // all 400 samples and none of them has to fly.
        item->SetInfo(CollectTypeFly::WorldToWorld, from, to, nullptr, nullptr);
        right += item->Direction().x > 0.0f ? 1 : 0;
    }
    // The bounds are 160 and 240 around an expected 200. For a fair choice the standard deviation
    // is sqrt(400 * 0.25) = 10, so they lie four deviations away.
    EXPECT_GT(right, Flights * 0.4);
    EXPECT_LT(right, Flights * 0.6);
}

namespace {

/// A shower of `particles` long-lived particles at the origin, flying to a point three units up.
class CollectEffectTest : public Orvelle::Testing::EngineTest {
protected:
    void Make(int particles) {
        Engine::GameObject* object = Engine::GameObject::Create("Shower");
        system = object->AddComponent<Engine::ParticleSystem>();
        // Looping, playing on awake and timed emission are switched off, so the particles come
        // from the Emit call below and their number is exact. Their lifetime of 30 seconds
        // outlasts the 600 frames, or ten seconds, that Run waits.
        system->Main().loop = false;
        system->Main().playOnAwake = false;
        system->Main().startLifetime = {30.0f};
        system->Emission().rateOverTime = 0.0f;
        system->Shape().enabled = false;
        effect = object->AddComponent<CollectEffect>();
        effect->m_speedMove = 6.0f;
        end = Engine::GameObject::Create("Wallet");
        end->GetTransform()->SetPosition({0, 3, 0});
        Tick();
        system->Emit(particles);
    }
    void Run(int reward) {
        // The callbacks raise counters instead of setting flags, so a callback that fires twice is
        // noticed.
        effect->MoveItemLerp(
            reward, end->GetTransform(), [this] { ++completed; }, [this] { ++firsts; },
            [this](int part) { parts.push_back(part); });
        ASSERT_TRUE(runtime->RunUntil([this] { return completed > 0; }, 600));
        // Five more frames after completion give a late or repeated callback time to show before
        // the counts are checked.
        Tick(5);
    }

    Engine::ParticleSystem* system = nullptr;
    CollectEffect* effect = nullptr;
    Engine::GameObject* end = nullptr;
    std::vector<int> parts;
    int completed = 0;
    int firsts = 0;
};

} // namespace

TEST_F(CollectEffectTest, ThePartsAddUpToTheRewardWithTheRemainderLast) {
    Make(3);
    Run(10);
    // Three particles share 10 as 10 / 3 = 3 each, and the remaining 1 is paid as a fourth part of
    // its own instead of being added to the third.
    EXPECT_EQ(parts, (std::vector<int>{3, 3, 3, 1}));
    EXPECT_EQ(firsts, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(CollectEffectTest, AShowerWithNoLiveParticlePaysTheWholeRewardAtTheEnd) {
    Make(0);
    Run(10);
    // With no particles there is nothing to divide the reward by, so the 10 arrives as one part.
    // The callback for the first arrival is not called, while completion still is.
    EXPECT_EQ(parts, std::vector<int>{10});
    EXPECT_EQ(firsts, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(CollectEffectTest, StoppingMidShowerPaysNothingMore) {
    Make(3);
    effect->MoveItemLerp(
        9, end->GetTransform(), [this] { ++completed; }, {}, [this](int part) { parts.push_back(part); });
    Tick(2);
    effect->StopEffects();
    // Five seconds of frames give any pending part time to arrive. A stop also leaves out the
    // completion callback, so code that waits for completion gets no signal from a stopped shower.
    Tick(300);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(effect->IsPlaying());
}

namespace {
class InstallerTest : public Orvelle::Testing::EngineTest {};
} // namespace

TEST_F(InstallerTest, CollectBindsThePoolAndControllerOfOneCopyWithTheStartItemsMade) {
    Engine::DiContainer container;
    auto* installer = Engine::GameObject::Create("Installer")->AddComponent<CollectInstaller>();
    installer->m_collectPool = Engine::ObjectTemplate("CollectPool", [](Engine::GameObject& root) {
        auto* pool = root.AddComponent<PoolCollectElements>();
        pool->m_protoUiInfo.m_protoElement = ItemTemplate(CollectTypeItem::Ui);
        pool->m_protoWorldInfo.m_protoElement = ItemTemplate(CollectTypeItem::World);
        root.AddComponent<CollectController>();
    });
    installer->InstallBindings(container);
    auto& pool = container.Resolve<PoolCollectElements>();
    // Both components sit on the same object, which shows that they come from one copy of the
    // template and not from a copy for each binding.
    EXPECT_EQ(container.Resolve<CollectController>().GetGameObject(), pool.GetGameObject());
    for (CollectTypeItem kind : {CollectTypeItem::Ui, CollectTypeItem::World}) {
        // The template sets no counts, so the 30 items of each kind come from the defaults. They
        // exist as soon as InstallBindings returns, and the front ones checked here are inactive.
        ASSERT_EQ(pool.Info(kind).m_poolObj.size(), 30u);
        EXPECT_FALSE(pool.Info(kind).m_poolObj.front()->GetGameObject()->ActiveSelf());
    }

    auto* broken = Engine::GameObject::Create("Broken")->AddComponent<CollectInstaller>();
    // This template builds an object without a pool or a controller. The installer has to throw
    // for it instead of binding nothing.
    broken->m_collectPool = Engine::ObjectTemplate("Empty", [](Engine::GameObject&) {});
    Engine::DiContainer other;
    EXPECT_THROW(broken->InstallBindings(other), Engine::DiError);
}

TEST_F(InstallerTest, EffectsBindsThePoolAndAManagerWhoseStaticPlayersAreMade) {
    Engine::ObjectTemplates templates;
    templates.Register("Prefabs/Effects/Spark", [](Engine::GameObject& root) {
        root.AddComponent<Orvelle::Core::Effects::ParticlePlayer>();
    });
    Engine::DiContainer container;
    auto* installer = Engine::GameObject::Create("Installer")->AddComponent<EffectInstaller>();
    installer->effects = Engine::ObjectTemplate("Effects", [&templates](Engine::GameObject& root) {
        auto* effects = root.AddComponent<Orvelle::Core::Effects::Effects>();
        effects->SetTemplates(&templates);
        Orvelle::Core::Effects::EffectProperty spark("Spark", 3);
        spark.m_isStatic = true;
        // The static count of 2, not the maximum of 3, decides how many players exist after
        // installation and before the first play.
        spark.m_staticCount = 2;
        effects->SetEffectsProperties({spark});
    });
    installer->InstallBindings(container);
    auto& effects = container.Resolve<Orvelle::Core::Effects::Effects>();
    EXPECT_EQ(effects.Players("Spark").size(), 2u);
    EXPECT_NE(container.Resolve<Orvelle::Core::Effects::EffectManager>().PlayEffect(
                  "Spark", nullptr, {}, Engine::Quaternion::Identity()),
              nullptr);
}
