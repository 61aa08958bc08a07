/*
 * Drives the scene switcher frame by frame and checks the order of its effects: the curtain
 * closes, the closed callback runs, the old scene is disposed, the new one is initialised, the
 * curtain opens and the complete callback runs. Callbacks and scenes write to one shared journal,
 * so a single string list proves the order across them. A switch only starts the work;
 * RunUntilIdle has to run before the results are read. Later tests cover queued and failed
 * switches, the view's fades and a button that starts a switch.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/SwitchSceneButton.h"
#include "game/support/LevelRoadTest.h"

#include <string>
#include <vector>

using Core::Scenes::SceneLoader;
using Orvelle::Testing::SwitcherTest;

namespace {

class ScenesSwitcherTest : public SwitcherTest {
protected:
    /// A switch whose callbacks write into the journal.
    void Switch(const std::string& scene, const std::string& tag = "") {
        // Both lambdas run in later frames, after this method has returned, so they hold tag by
        // value. Alpha is read when the callback runs: tag " 1" with a closed curtain gives
        // "closed 1 at alpha 1.000000".
        switcher->SwitchToSceneByName(
            scene,
            [this, tag] { journal.Add("closed" + tag + " at alpha " + std::to_string(CurtainAlpha())); },
            [this, tag] { journal.Add("complete" + tag + " at alpha " + std::to_string(CurtainAlpha())); });
    }
};

TEST_F(ScenesSwitcherTest, ClosesLoadsUnloadsInitsOpensAndCompletesInThatOrder) {
    Switch("EquipmentStageScene");
    ASSERT_TRUE(RunUntilIdle());
    // Drops the entries of the first switch, so the exact list compared below holds only the
    // switch from equipping to boss.
    journal.entries.clear();

    const double start = Engine::Time::CurrentTimePrecise();
    double closedAt = 0;
    // These callbacks capture locals by reference, so the switch has to finish inside this test
    // body; the RunUntilIdle below sees to that.
    switcher->SwitchToSceneByName(
        "BossFightScene",
        [&] {
            closedAt = Engine::Time::CurrentTimePrecise() - start;
            journal.Add("closed, equipping loaded: " + std::to_string(Copies("EquipmentStageScene")) +
                        ", boss loaded: " + std::to_string(Copies("BossFightScene")));
        },
        [&] { journal.Add("complete at alpha " + std::to_string(CurtainAlpha())); });
    ASSERT_TRUE(RunUntilIdle());
    // The callback can only run on a frame, so the 0.25 s close may be noticed up to one frame,
    // 1/60 s, away from the exact time.
    EXPECT_NEAR(closedAt, 0.25, 1.0 / 60.0 + 1e-6);
    // The copy counts show that the closed callback still finds the old scene loaded and the new
    // one absent. A count of 1 at init shows that the old scene is gone before the new one
    // initialises; an overlap would give 2.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"closed, equipping loaded: 1, boss loaded: 0",
                                                         "dispose EquipmentStageScene",
                                                         "init BossFightScene with 1 gameplay scenes loaded",
                                                         "complete at alpha 0.000000"}));
    EXPECT_EQ(Copies("EquipmentStageScene"), 0);
    EXPECT_EQ(Copies("BossFightScene"), 1);
    EXPECT_EQ(SceneLoader::NameActiveScene(), "BossFightScene");
}

TEST_F(ScenesSwitcherTest, TheCurtainIsOpaqueWhenTheCallerActsAndBlocksTapsMeanwhile) {
    Switch("EquipmentStageScene");
    // One frame is far too short to close the curtain, so this checks that taps are blocked from
    // the beginning of the fade and not just at full alpha.
    runtime->RunFrames(1);
    EXPECT_TRUE(view->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(journal.entries.front(), "closed at alpha 1.000000");
    EXPECT_EQ(journal.entries.back(), "complete at alpha 0.000000");
    EXPECT_FALSE(view->GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(ScenesSwitcherTest, ReloadingTheSameSceneReplacesTheOldCopy) {
    Switch("EquipmentStageScene");
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_NE(SceneLoader::Scene(), nullptr);
    // Old and new copy share a name, so only the handle can tell a real reload from a scene that
    // was left in place.
    const int first = SceneLoader::Scene()->Handle();
    journal.entries.clear();
    Switch("EquipmentStageScene");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Copies("EquipmentStageScene"), 1);
    ASSERT_NE(SceneLoader::Scene(), nullptr);
    EXPECT_NE(SceneLoader::Scene()->Handle(), first);
    // Entry 0 is the closed callback; dispose has to come before init even when both concern the
    // same scene name.
    EXPECT_EQ(journal.entries[1], "dispose EquipmentStageScene");
    EXPECT_EQ(journal.entries[2], "init EquipmentStageScene with 1 gameplay scenes loaded");
}

TEST_F(ScenesSwitcherTest, UnloadingTheLastSceneBeforeAnyLoadedCompletesAtOnce) {
    // Nothing has been loaded yet, so both unloads return tasks that are already complete and
    // leave no operation pending that a caller would have to wait for.
    Engine::Task<void> unloading = SceneLoader::UnloadScene("");
    EXPECT_TRUE(unloading.IsCompleted());
    Engine::Task<void> byName = SceneLoader::UnloadScene("ArenaFightScene");
    EXPECT_TRUE(byName.IsCompleted());
    EXPECT_EQ(Engine::SceneManager::Get().PendingOperationCount(), 0u);
}

TEST_F(ScenesSwitcherTest, ASwitchAskedForDuringAnotherWaitsForIt) {
    Switch("EquipmentStageScene", " 1");
    runtime->RunFrames(3); // the first is fading out
    Switch("AIFightScene", " 2");
    // The running switch is not part of the count: the first is in progress and just the second is
    // waiting.
    EXPECT_EQ(switcher->QueuedCount(), 1u);
    // With the 3 frames before, this makes 23 frames or about 0.38 s, past the 0.25 s close, so
    // the third request arrives in a later phase of the first switch.
    runtime->RunFrames(20); // the first is loading or fading in
    Switch("ArenaFightScene", " 3");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{
                  "closed 1 at alpha 1.000000", "init EquipmentStageScene with 1 gameplay scenes loaded",
                  "complete 1 at alpha 0.000000", "closed 2 at alpha 1.000000", "dispose EquipmentStageScene",
                  "init AIFightScene with 1 gameplay scenes loaded", "complete 2 at alpha 0.000000",
                  "closed 3 at alpha 1.000000", "dispose AIFightScene",
                  "init ArenaFightScene with 1 gameplay scenes loaded", "complete 3 at alpha 0.000000"}));
}

TEST_F(ScenesSwitcherTest, AFailedSwitchOpensTheCurtainAndLetsTheNextOneRun) {
    Switch("NoSuchScene", " 1");
    // This scene can be loaded, but its one root object carries no SceneBootstrap, so it fails at
    // a later step than the unknown name does.
    runtime->Scenes().Register("Bare", [](Engine::Scene&) { Engine::GameObject::Create("Empty"); });
    Switch("Bare", " 2");
    Switch("ArenaFightScene", " 3");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(log.Contains("NoSuchScene", Engine::LogType::Error));
    EXPECT_TRUE(
        log.Contains("The scene \"Bare\" has no SceneBootstrap on a root object", Engine::LogType::Error));
    // A failed switch still reports closed but never complete, so code that relies on the complete
    // callback does not run after a failure. The third switch shows that neither failure blocks
    // the queue.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{
                  "closed 1 at alpha 1.000000", "closed 2 at alpha 1.000000", "closed 3 at alpha 1.000000",
                  "init ArenaFightScene with 1 gameplay scenes loaded", "complete 3 at alpha 0.000000"}));
    EXPECT_EQ(CurtainAlpha(), 0.0f);
}

TEST_F(ScenesSwitcherTest, AFadeKillsOnlyARunningFadeOfItsOwnDirectionAndItsCallbackNeverRuns) {
    std::vector<std::string> calls;
    view->FadeOut([&] { calls.push_back("first out"); });
    runtime->RunFrames(5);
    view->FadeOut([&] { calls.push_back("second out"); });
    runtime->RunFrames(5);
    // The other direction is left alone: both run to their end.
    view->FadeIn([&] { calls.push_back("in"); });
    runtime->RunSeconds(1.0);
    // The second fade-out replaced the first after 5 frames, so "first out" is missing: a killed
    // fade drops its callback instead of calling it early.
    EXPECT_EQ(calls, (std::vector<std::string>{"second out", "in"}));
    EXPECT_FALSE(Core::Scenes::ScenesSwitcherView::NeedToKillTween(Engine::Tween()));
}

TEST_F(ScenesSwitcherTest, ABackEaseDoesNotPushTheCurtainOutOfRange) {
    std::vector<float> alphas;
    view->FadeOut();
    // Sampling after each frame catches an overshoot in the middle of the fade. 20 frames are
    // about 0.33 s, longer than the 0.25 s close, so the last sample has to be exactly 1.
    for (int i = 0; i < 20; ++i) {
        runtime->RunFrames(1);
        alphas.push_back(CurtainAlpha());
    }
    for (float alpha : alphas) {
        EXPECT_GE(alpha, 0.0f);
        EXPECT_LE(alpha, 1.0f);
    }
    EXPECT_EQ(alphas.back(), 1.0f);
}

TEST_F(ScenesSwitcherTest, ASwitchSceneButtonSwitchesToItsSceneWhenClicked) {
    Engine::DiContainer& container = Engine::DiContainer::Application();
    // The template below sets only the button and the scene name; the switcher comes from the
    // container, so it is bound before Instantiate builds the object.
    container.Bind<Core::Scenes::ScenesSwitcher>().FromInstance(switcher);
    Engine::ObjectTemplate home("Home", [](Engine::GameObject& root) {
        auto* button = root.AddComponent<Engine::Button>();
        auto* switchButton = root.AddComponent<Core::Scenes::SwitchSceneButton>();
        switchButton->SetButton(button);
        switchButton->SetSceneName("ArenaFightScene");
    });
    Engine::GameObject* built = container.Instantiate(home);
    built->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(SceneLoader::NameActiveScene(), "ArenaFightScene");
}

} // namespace
