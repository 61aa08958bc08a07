#include "engine/async/Async.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "framework/data/Data.h"
#include "game/shell/heroes/SoloThread.h"
#include "game/support/LevelRoadTest.h"

#include <fstream>
#include <utility>
#include <vector>

using Core::Heroes::CharacterSaveInformationContainer;
using Orvelle::Core::Ui::Data;
using Orvelle::Testing::LevelRoadTest;

namespace {

class SwitchCharacterServiceTest : public LevelRoadTest {
protected:
    void StartAt(int levelIndex, const std::vector<int>& heroLevels) {
        Build("BBBBB", Engine::Json::Value::object(), heroLevels);
        levels->SetCurrentLevelIndex(levelIndex);
        heroes->Init();
    }
    std::vector<std::string> Flags() const {
        std::vector<std::string> flags;
        for (const auto& hero : heroes->CharacterInformationContainers()) {
            flags.push_back(std::string(hero.IsOpen ? "open" : "locked") + (hero.IsBought ? " bought" : "") +
                            (hero.IsSelected ? " selected" : ""));
        }
        return flags;
    }
    /// The hero's file once every queued write has landed. Each frame starts after the writer has
    /// finished what it was given, so a frame never outruns the disk however fast it is.
    CharacterSaveInformationContainer Saved(int hero) {
        Core::Heroes::SoloThread& queue = heroes->SaveService()->Queue();
        bool idle = !queue.IsBusy();
        Engine::Subscription untilIdle = queue.BecameIdle().Subscribe([&idle] { idle = true; });
        while (!idle) {
            Engine::BackgroundFileWriter::WaitUntilIdle();
            runtime->Tick();
        }
        Engine::BackgroundFileWriter::WaitUntilIdle();
        return Data::LoadFromFile<CharacterSaveInformationContainer>(
            "Characters/Character_Hero" + std::to_string(hero) + "H" + std::to_string(hero));
    }
    void WriteHeroFile(int hero, const std::string& text) {
        std::filesystem::create_directories(folder.Path() / "FileData" / "Characters");
        std::ofstream(folder.Path() / "FileData" / "Characters" /
                      ("Character_Hero" + std::to_string(hero) + "H" + std::to_string(hero) + ".json"))
            << text;
    }
};

TEST_F(SwitchCharacterServiceTest, AFreshInstallOpensHeroesByLevelAndWritesTheirDefaults) {
    StartAt(0, {0, 0, 3});
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "locked"}));
    EXPECT_EQ(heroes->SelectedCharacter().ID, 0);
    EXPECT_EQ(heroes->CountOpenCharacter(), 2);
    EXPECT_EQ(Saved(0), (CharacterSaveInformationContainer{true, true, "Hero0H0"}));
    EXPECT_EQ(Saved(2), (CharacterSaveInformationContainer{false, false, "Hero2H2"}));

    levels->SetCurrentLevelIndex(3);
    heroes->UpdateAllDataOpenCharacterList();
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "open"}));
}

TEST_F(SwitchCharacterServiceTest, TheRosterIsOrderedByRequirementLevelKeepingTheAuthoredOrderOfTies) {
    Build("BBBBB", Engine::Json::Value::object(), {6, 0, 3, 0});
    std::vector<std::string> keys;
    for (const auto& hero : heroes->CharacterInformationContainers()) {
        keys.push_back(hero.NameContainer + "@" + std::to_string(hero.RequirementLevel));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Hero1H1@0", "Hero3H3@0", "Hero2H2@3", "Hero0H0@6"}));
    EXPECT_TRUE(heroes->CharacterInformationContainers().back().IsLastContainer);
}

TEST_F(SwitchCharacterServiceTest, SavedFlagsAreMergedAndTheSelectionRepaired) {
    WriteHeroFile(0, R"({"IsSelected": false, "IsBought": true, "NameContainer": "Hero0H0"})");
    WriteHeroFile(1, R"({"IsSelected": true, "IsBought": true, "NameContainer": "Hero1H1"})");
    // Bought and selected by a cheat before it unlocks: the repair hands the selection back.
    WriteHeroFile(2, R"({"IsSelected": true, "IsBought": true, "NameContainer": "Hero2H2"})");
    StartAt(1, {0, 0, 6});
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought", "open bought selected", "locked bought"}));
    EXPECT_EQ(heroes->SelectedCharacter().ID, 1);
}

TEST_F(SwitchCharacterServiceTest, AFileThatIsUnreadableOrNamesAnotherHeroLeavesTheRosterFlags) {
    WriteHeroFile(1, "{ broken");
    WriteHeroFile(2, R"({"IsSelected": true, "IsBought": true, "NameContainer": "../../elsewhere"})");
    StartAt(0, {0, 0, 0});
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "open"}));
    EXPECT_EQ(Saved(1), (CharacterSaveInformationContainer{false, false, "Hero1H1"}));
    // The record is written back under the hero's own key only, and then the merged flags.
    EXPECT_EQ(Saved(2).NameContainer, "Hero2H2");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere.json"));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "FileData" / "Characters")) {
        setAside |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    EXPECT_TRUE(setAside);
}

TEST_F(SwitchCharacterServiceTest, ProgressTowardsTheNextHeroFillsAndStartsOverPastAFullBar) {
    StartAt(1, {0, 3, 6});
    struct Case {
        int index;
        float state;
    };
    for (const Case c : {Case{1, 2.0f / 3}, Case{2, 1.0f}, Case{3, 1.0f / 3}, Case{6, 1.0f}, Case{9, 1.0f}}) {
        levels->SetCurrentLevelIndex(c.index);
        EXPECT_FLOAT_EQ(heroes->GetStateProgress(), c.state) << c.index;
    }
    StartAt(1, {0, 3, 6});
    std::vector<std::pair<float, float>> steps;
    for (int index : {1, 2, 3}) {
        levels->SetCurrentLevelIndex(index);
        steps.push_back(heroes->GetStateProgressCurrentToNextContainer());
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0].first, 1.0f / 3);
    EXPECT_FLOAT_EQ(steps[0].second, 2.0f / 3);
    EXPECT_FLOAT_EQ(steps[1].first, 2.0f / 3);
    EXPECT_FLOAT_EQ(steps[1].second, 1.0f);
    EXPECT_FLOAT_EQ(steps[2].first, 0.0f);
    EXPECT_FLOAT_EQ(steps[2].second, 1.0f / 3);
}

TEST_F(SwitchCharacterServiceTest, ShutdownDropsQueuedWritesAndWritesEveryHeroAtOnce) {
    StartAt(0, {0, 0, 0});
    // The start-up writes are still queued; shutdown writes the final state regardless.
    EXPECT_TRUE(heroes->SaveService()->Queue().IsBusy());
    heroes->Dispose();
    EXPECT_EQ(heroes->SaveService()->Queue().WaitingCount(), 0u);
    for (int hero = 0; hero < 3; ++hero) {
        EXPECT_EQ(Saved(hero).NameContainer, "Hero" + std::to_string(hero) + "H" + std::to_string(hero));
    }
}

class SoloThreadTest : public Orvelle::Testing::SwitcherTest {
protected:
    Core::Heroes::SoloAction Step(std::vector<std::string>& journal, std::string name, int frames) {
        return [&journal, name, frames](Engine::CancellationToken) -> Engine::Task<void> {
            return [](std::vector<std::string>* journal, std::string name, int frames) -> Engine::Task<void> {
                journal->push_back(name + " starts");
                for (int i = 0; i < frames; ++i) {
                    co_await Engine::Async::NextFrame();
                }
                journal->push_back(name + " ends");
            }(&journal, name, frames);
        };
    }
};

TEST_F(SoloThreadTest, RunsOneActionAtATimeInCallOrderThenGoesIdleOnce) {
    Core::Heroes::SoloThread queue;
    std::vector<std::string> journal;
    int idle = 0;
    Engine::Subscription sub = queue.BecameIdle().Subscribe([&] { ++idle; });
    queue.ScheduleSolo(Step(journal, "a", 2));
    queue.ScheduleSolo(Step(journal, "b", 1));
    queue.ScheduleSolo(Step(journal, "c", 1));
    EXPECT_EQ(journal, std::vector<std::string>{"a starts"});
    EXPECT_FALSE(queue.TrySolo(Step(journal, "d", 0)));
    runtime->RunFrames(10);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a starts", "a ends", "b starts", "b ends", "c starts", "c ends"}));
    EXPECT_EQ(idle, 1);
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_TRUE(queue.TrySolo(Step(journal, "d", 0)));
}

TEST_F(SoloThreadTest, BreakScheduleLetsTheRunningActionFinishAndDropsTheWaiters) {
    Core::Heroes::SoloThread queue;
    std::vector<std::string> journal;
    queue.ScheduleSolo(Step(journal, "a", 2));
    queue.ScheduleSolo(Step(journal, "b", 1));
    queue.ScheduleSolo(Step(journal, "c", 1));
    queue.BreakSchedule();
    runtime->RunFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"a starts", "a ends"}));
    EXPECT_FALSE(queue.IsBusy());
}

} // namespace
