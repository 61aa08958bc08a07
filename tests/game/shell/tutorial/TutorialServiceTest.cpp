/*
 * Runs the tutorial through a started game and records what it announces as short strings, so that
 * a test can compare both the steps and their order. The fixture brings up the first level, finds
 * the stage, its timer and the hero, and then subscribes to the tutorial's events. Tests act
 * through the stick, the hero's money and the worn item, run some frames, and compare the list,
 * often clearing it first to look at one stretch only. The last two tests create the service alone
 * in a bare runtime, to check its start conditions and how it listens to battles.
 */
#include "game/shell/tutorial/TutorialService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/gameplay/battle/IBattle.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/save/PlayerSaveData.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/shell/tools/Timer.h"
#include "game/shell/tutorial/TutorialArrow.h"
#include "game/shell/tutorial/TutorialArrowMarker.h"
#include "game/support/ShellTest.h"

#include <string>
#include <vector>

namespace {

using Core::Tutorial::TutorialService;

/// A fresh installation on the first level, so the equipping tutorial is due.
class TutorialServiceTest : public Orvelle::Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        ASSERT_TRUE(RunStartUp());
        tutorial = &Resolve<TutorialService>();
        stage = Find<Core::Bootstrap::EquipmentStageSceneBootstrapper>();
        ASSERT_NE(stage, nullptr);
        timer = stage->StageTimer();
        hero = Find<Core::Entities::Player::EquippingPlayer>();
        ASSERT_NE(hero, nullptr);
        // Subscribing comes last, so whatever was raised during start-up is not in the list. That
        // is why the first test can expect an empty list although the machine already exists.
        Subscribe();
    }

    // Looks through the roots of the equipping scene, inactive objects included, and returns null
    // when the scene is not loaded. The result belongs to the scene loaded at that moment, so
    // after a reload it has to be looked up again.
    template <class T>
    static T* Find() {
        Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName("EquipmentStageScene");
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    void Subscribe() {
        // Builds a handler that appends a fixed name. It keeps only the pointer, so the name must
        // outlive the subscription, as a string literal does.
        auto note = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
        subscriptions += tutorial->OnDragPointerShow.Subscribe(note("drag"));
        subscriptions += tutorial->OnCollectResourcesShow.Subscribe(note("collect"));
        subscriptions += tutorial->OnBuyItemShow.Subscribe(note("buy"));
        subscriptions += tutorial->OnPrepareBossFightShow.Subscribe(note("prepare"));
        subscriptions += tutorial->OnFirstStatUpgradeShow.Subscribe(note("first"));
        subscriptions += tutorial->OnSecondStatUpgradeShow.Subscribe(note("second"));
        subscriptions += tutorial->OnThirdStatUpgradeShow.Subscribe(note("third"));
        subscriptions += tutorial->OnUpgradeStatsTutorialFinished.Subscribe(note("finished"));
        subscriptions += tutorial->OnRemainingResourcesChanged.Subscribe(
            [this](int remaining) { events.push_back("remaining " + std::to_string(remaining)); });
    }

    /// The first touch of the stick, which starts the stage, and the physics step that follows it.
    void TouchTheStick() {
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 1}});
        // A failed ASSERT here leaves only this helper: the test body would go on with the stage
        // not started.
        ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
        Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
        runtime->RunFrames(2);
    }
    // Sets the total and adds nothing: the gain the tutorial sees is the difference from the
    // previous call.
    void SetMoney(int count) { hero->ResourcesBackpack()->ResourcesCount().SetValue(count); }
    // Equips the first pedestal's item straight into the backpack, so no money is needed and none
    // is spent.
    void WearAnItem() {
        auto* pedestal = Find<Core::Environment::EquipmentItemPedestal>();
        ASSERT_NE(pedestal, nullptr);
        hero->ItemsBackpack()->Equip(pedestal->EquipmentItemData());
    }
    // Arrows are direct children of the service's own object; children without the arrow component
    // are not counted.
    [[nodiscard]] int ArrowCount() const {
        int count = 0;
        for (Engine::Transform* child : tutorial->GetTransform()->Children()) {
            count += child->GetGameObject()->GetComponent<Core::Tutorial::TutorialArrow>() != nullptr ? 1 : 0;
        }
        return count;
    }

    TutorialService* tutorial = nullptr;
    Core::Bootstrap::EquipmentStageSceneBootstrapper* stage = nullptr;
    Tools::Timer* timer = nullptr;
    Core::Entities::Player::EquippingPlayer* hero = nullptr;
    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the list that the handlers write to.
    Engine::SubscriptionBag subscriptions;
};

TEST_F(TutorialServiceTest, TheFirstLevelWaitsForTheStickThenCountsOnlyGainsTowardsTheBuyingStep) {
    ASSERT_NE(tutorial->StateMachine(), nullptr) << "started by the equipping scene";
    EXPECT_TRUE(tutorial->EquipmentState());
    EXPECT_FALSE(timer->IsActive()) << "the stage timer stands still";
    runtime->RunFrames(5);
    EXPECT_TRUE(events.empty()) << "nothing moves before the stick is touched";

    TouchTheStick();
    EXPECT_EQ(events, (std::vector<std::string>{"collect"}));
    events.clear();

    // The sum to collect is 50. Gains of 1 and 1 leave 48, the drop to 0 repeats 48, and the rise
    // from 0 to 30 leaves 18.
    SetMoney(1);
    SetMoney(2);
    SetMoney(0); // paid on a buy point: progress stays
    SetMoney(30);
    EXPECT_EQ(events,
              (std::vector<std::string>{"remaining 49", "remaining 48", "remaining 48", "remaining 18"}));
    events.clear();
    EXPECT_EQ(ArrowCount(), 0);

    // From 30 to 50 is a gain of 20 with 18 left, so the count stops at 0.
    SetMoney(50);
    EXPECT_EQ(events, (std::vector<std::string>{"buy", "remaining 0"}))
        << "the step changes before the count";
    // The expected number is read from the platform itself, so the test holds however many
    // pedestals carry a marker.
    const int marked = [] {
        int count = 0;
        auto* platform = Find<Core::Environment::DefaultEquippingPlatform>();
        for (auto* pedestal : platform->EquipmentItemPedestals()) {
            count += pedestal->GetComponent<Core::Tutorial::TutorialArrowMarker>() != nullptr ? 1 : 0;
        }
        return count;
    }();
    ASSERT_GT(marked, 0) << "the first level's platform marks pedestals for the arrows";
    EXPECT_EQ(ArrowCount(), marked);
}

TEST_F(TutorialServiceTest, OneLargeGainPastTheSumStillLeadsToBuyingAndNeverShowsANegativeCount) {
    TouchTheStick();
    events.clear();
    // A gain of 49 leaves 1. The next gain, 2, passes the sum, yet the count shown is 0 and not
    // -1.
    SetMoney(49);
    SetMoney(51);
    SetMoney(60); // counted no more: the collecting step is over
    EXPECT_EQ(events, (std::vector<std::string>{"remaining 1", "buy", "remaining 0"}));
}

TEST_F(TutorialServiceTest, AWornItemLeadsToTheFightStepAndTheTimerGoesThreeSecondsLater) {
    TouchTheStick();
    SetMoney(50);
    ASSERT_GT(ArrowCount(), 0);
    events.clear();
    WearAnItem();
    runtime->RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare"}));
    runtime->RunFrames(2);
    EXPECT_EQ(ArrowCount(), 0) << "the arrows go with the buying step";
    EXPECT_FALSE(timer->IsActive());
    // These 2.8 seconds come on top of the five frames already run and must still end before the
    // three seconds are over; 0.3 more takes the wait past them.
    runtime->RunSeconds(2.8);
    EXPECT_FALSE(timer->IsActive());
    runtime->RunSeconds(0.3);
    EXPECT_TRUE(timer->IsActive());
}

// With 10 of 50 collected the player is still in the collecting step, so wearing an item must lead
// to the fight step without a "buy" in between.
TEST_F(TutorialServiceTest, AnItemWornBeforeTheSumSkipsTheBuyingStep) {
    TouchTheStick();
    SetMoney(10);
    events.clear();
    WearAnItem();
    runtime->RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare"}));
}

TEST_F(TutorialServiceTest, TheFightStopsTheMachineAndTheSecondLevelRunsTheThreeUpgradeSteps) {
    TouchTheStick();
    WearAnItem();
    runtime->RunFrames(3);
    ASSERT_TRUE(tutorial->NeedShowUpgradesTutorial());

    auto& levels = Resolve<Core::Levels::GameLevelsManager>();
    // Raised by hand, so the machine's stop is checked without loading a battle. The machine
    // object stays, only no longer working.
    levels.FightLaunched.Raise(); // as the curtain closes over the stage
    EXPECT_TRUE(log.Has("Stop machine"));
    EXPECT_FALSE(tutorial->StateMachine()->IsWorking());
    // The equipping tutorial ends here, with the battle, and not when the machine stops; the
    // upgrade steps then wait for the next level.
    tutorial->BattleFinishHandle(); // the battle's end
    EXPECT_FALSE(tutorial->NeedShowEquipmentTutorial());

    events.clear();
    levels.LoadNextLevel();
    ASSERT_TRUE(runtime->RunUntil([&] { return !events.empty(); }, 300));
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    // The flag drops as soon as the first upgrade step is shown, not after the last one.
    EXPECT_FALSE(tutorial->NeedShowUpgradesTutorial());
    EXPECT_TRUE(tutorial->UpgradeState());

    // Each call moves one step on: second, third, finished. The fourth finds no further step and
    // adds no event.
    tutorial->OnStatUpgrade();
    tutorial->OnStatUpgrade();
    tutorial->OnStatUpgrade();
    tutorial->OnStatUpgrade(); // in the last step: nothing more
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "third", "finished"}));

    Core::Save::PlayerSaveData saved;
    // Set to true beforehand, so the false below can only come from WriteSave.
    saved.FirstEnter = true;
    tutorial->WriteSave(saved);
    EXPECT_FALSE(saved.FirstEnter) << "a finished tutorial never comes back";
}

TEST_F(TutorialServiceTest, LeavingTheFirstLevelUnfinishedStartsTheTutorialAgainFromItsFirstStep) {
    TouchTheStick();
    SetMoney(50);
    events.clear();
    auto& levels = Resolve<Core::Levels::GameLevelsManager>();
    levels.ReloadThisLevel();
    // The subscriptions from SetUp still work after the reload, because the service itself
    // outlives the scene.
    ASSERT_TRUE(runtime->RunUntil([&] { return !events.empty(); }, 300));
    EXPECT_EQ(events, (std::vector<std::string>{"drag"})) << "a new machine from the first step";
    EXPECT_EQ(ArrowCount(), 0) << "the old machine's arrows went with it";
    EXPECT_TRUE(tutorial->NeedShowEquipmentTutorial());
    // The stage has to be found anew. The hero and timer members still hold what SetUp found, so
    // the rest of this test leaves them alone.
    stage = Find<Core::Bootstrap::EquipmentStageSceneBootstrapper>();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->StageTimer()->IsActive());

    levels.LoadNextLevelDebug();
    levels.LoadNextLevelDebug();
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // Both parts are needed: the index counts from zero, so 2 is the third level, and the
            // stage may be looked up only once the switch is over.
            return levels.CurrentLevelIndex() == 2 && !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching();
        },
        600));
    EXPECT_FALSE(tutorial->NeedShowEquipmentTutorial()) << "a level past the second ends it";
    stage = Find<Core::Bootstrap::EquipmentStageSceneBootstrapper>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->StageTimer()->IsActive());
}

TEST(TutorialServiceAloneTest, StartingWithoutTheSceneCollaboratorsIsAConfigurationError) {
    Engine::Runtime runtime;
    auto* service = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialService>();
    Core::Save::PlayerSaveData fresh;
    fresh.FirstEnter = true;
    service->ReadSave(fresh);
    try {
        service->StartEquipmentTutorial();
        // Without this line a start that throws nothing would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tutorial is not built but you are trying to start it");
    }
    Core::Save::PlayerSaveData done;
    done.FirstEnter = false;
    service->ReadSave(done);
    // Whether the tutorial is due is decided before the collaborators are checked, so the same
    // bare service now returns quietly.
    EXPECT_NO_THROW(service->StartEquipmentTutorial()) << "not due: nothing to check";
    EXPECT_EQ(service->StateMachine(), nullptr);
    service->OnStatUpgrade(); // without a machine: nothing
}

// A battle that does nothing by itself: the test raises its public events to play a win or a loss.
class FakeBattle final : public Core::Battles::IBattle {
public:
    Engine::Event<>& PlayerWon() override { return won; }
    Engine::Event<>& PlayerLost() override { return lost; }
    void StartBattle() override {}
    Engine::Event<> won;
    Engine::Event<> lost;
};

TEST(TutorialServiceAloneTest, TheEndOfTheLatestBattleClosesTheEquippingTutorial) {
    Engine::Runtime runtime;
    auto* service = Engine::GameObject::Create("Tutorial")->AddComponent<TutorialService>();
    Core::Save::PlayerSaveData fresh;
    fresh.FirstEnter = true;
    service->ReadSave(fresh);
    FakeBattle earlier;
    FakeBattle current;
    // The second SetBattle replaces the first, so from here on only the current battle's end may
    // close the tutorial.
    service->SetBattle(&earlier).SetBattle(&current);
    earlier.won.Raise();
    EXPECT_TRUE(service->NeedShowEquipmentTutorial()) << "a battle let go is not heard";
    current.lost.Raise();
    EXPECT_FALSE(service->NeedShowEquipmentTutorial()) << "lost counts as well as won";
    EXPECT_TRUE(service->NeedShowUpgradesTutorial());
}

} // namespace
