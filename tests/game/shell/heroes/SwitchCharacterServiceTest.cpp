/*
 * Checks the hero roster, its purchases and selection, the per-hero save files, and the queue that
 * runs save actions one at a time. The roster tests build a level road, give the roster its levels
 * and wallet, set the level index and then initialise, at which point the hero files already on
 * disk are merged in. Ordinary saves pass through that queue, moved on by runtime frames, and then
 * through a background writer. A test therefore either waits for both or reads the file at once to
 * prove that a write was immediate. The queue tests use small coroutines that journal their start
 * and end.
 */
#include "engine/async/Async.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "framework/data/Data.h"
#include "game/shell/Wallet.h"
#include "game/shell/heroes/SoloInstaller.h"
#include "game/shell/heroes/SoloThread.h"
#include "game/support/LevelRoadTest.h"

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

using Core::Heroes::CharacterSaveInformationContainer;
using Orvelle::Core::Ui::Data;
using Orvelle::Testing::LevelRoadTest;

namespace {

class SwitchCharacterServiceTest : public LevelRoadTest {
protected:
    // Takes one requirement level per hero, in authored order. The index is set before Init
    // because it decides which heroes are open and so which may stay selected. Hero files that a
    // test wants merged must be written before this call.
    void StartAt(int levelIndex, const std::vector<int>& heroLevels) {
        Build("BBBBB", Engine::Json::Value::object(), heroLevels);
        heroes->Construct(*levels, &wallet);
        levels->SetCurrentLevelIndex(levelIndex);
        heroes->Init();
    }
    /// Every event the roster raises, as "Clicked 2", in order.
    void Follow() {
        // Called after StartAt, so that start-up events stay out of the list. Each handler owns
        // its name as a std::string, and the subscriptions go into a member because they must
        // outlive this call.
        for (auto [event, name] : {std::pair{&heroes->Clicked, "Clicked"},
                                   {&heroes->Selected, "Selected"},
                                   {&heroes->Bought, "Bought"}}) {
            subscriptions.push_back(event->Subscribe([this, name = std::string(name)](const auto& hero) {
                events.push_back(name + " " + std::to_string(hero.ID));
            }));
        }
    }
    /// The hero's file as it is on disk now, without waiting for anything.
    CharacterSaveInformationContainer OnDiskNow(int hero) {
        // The argument is the authored number, not the roster position: 2 gives Character_Hero2H2,
        // the file that WriteHeroFile creates under FileData.
        return Data::LoadFromFile<CharacterSaveInformationContainer>(
            "Characters/Character_Hero" + std::to_string(hero) + "H" + std::to_string(hero));
    }
    // One entry per hero in roster order, which follows the requirement level and can differ from
    // the authored numbers.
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
        // Seeded from the current state: on a queue that is already idle the event would not come,
        // and the loop would never end.
        bool idle = !queue.IsBusy();
        Engine::Subscription untilIdle = queue.BecameIdle().Subscribe([&idle] { idle = true; });
        while (!idle) {
            Engine::BackgroundFileWriter::WaitUntilIdle();
            runtime->Tick();
        }
        // Needed even after the loop: if the queue was idle on entry the loop never ran, and the
        // writer may still hold work.
        Engine::BackgroundFileWriter::WaitUntilIdle();
        return Data::LoadFromFile<CharacterSaveInformationContainer>(
            "Characters/Character_Hero" + std::to_string(hero) + "H" + std::to_string(hero));
    }
    // Writes the text as it is, so a test can plant broken JSON. The stream is a temporary that
    // closes at the end of the statement, so the file is complete on return.
    void WriteHeroFile(int hero, const std::string& text) {
        std::filesystem::create_directories(folder.Path() / "FileData" / "Characters");
        std::ofstream(folder.Path() / "FileData" / "Characters" /
                      ("Character_Hero" + std::to_string(hero) + "H" + std::to_string(hero) + ".json"))
            << text;
    }

    Core::Meta::Wallet wallet{0, 0};
    std::vector<std::string> events;
    // Declared after events and so destroyed before it, because the handlers behind these
    // subscriptions write into that vector.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(SwitchCharacterServiceTest, AFreshInstallOpensHeroesByLevelAndWritesTheirDefaults) {
    StartAt(0, {0, 0, 3});
    // At index 0 the requirement levels 0, 0 and 3 open the first two heroes. Without files, only
    // the first starts out bought and selected.
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "locked"}));
    EXPECT_EQ(heroes->SelectedCharacter().ID, 0);
    EXPECT_EQ(heroes->CountOpenCharacter(), 2);
    // The values are, in order, selected, bought and key. Whether a hero is open is not stored, as
    // it follows from the level index.
    EXPECT_EQ(Saved(0), (CharacterSaveInformationContainer{true, true, "Hero0H0"}));
    EXPECT_EQ(Saved(2), (CharacterSaveInformationContainer{false, false, "Hero2H2"}));

    levels->SetCurrentLevelIndex(3);
    // The requirement is inclusive: index 3 opens the hero that needs 3. Opening does not buy it.
    heroes->UpdateAllDataOpenCharacterList();
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "open"}));
}

TEST_F(SwitchCharacterServiceTest, TheRosterIsOrderedByRequirementLevelKeepingTheAuthoredOrderOfTies) {
    // Only Build runs here, so the order is settled before Construct and Init.
    Build("BBBBB", Engine::Json::Value::object(), {6, 0, 3, 0});
    std::vector<std::string> keys;
    for (const auto& hero : heroes->CharacterInformationContainers()) {
        keys.push_back(hero.NameContainer + "@" + std::to_string(hero.RequirementLevel));
    }
    // Hero1 and Hero3 tie at 0 and stay in authored order, so the sort has to be stable. Hero0
    // needs 6 and moves from first to last.
    EXPECT_EQ(keys, (std::vector<std::string>{"Hero1H1@0", "Hero3H3@0", "Hero2H2@3", "Hero0H0@6"}));
    EXPECT_TRUE(heroes->CharacterInformationContainers().back().IsLastContainer);
}

TEST_F(SwitchCharacterServiceTest, SavedFlagsAreMergedAndTheSelectionRepaired) {
    WriteHeroFile(0, R"({"IsSelected": false, "IsBought": true, "NameContainer": "Hero0H0"})");
    WriteHeroFile(1, R"({"IsSelected": true, "IsBought": true, "NameContainer": "Hero1H1"})");
    // Bought and selected by a cheat before it unlocks: the repair hands the selection back.
    WriteHeroFile(2, R"({"IsSelected": true, "IsBought": true, "NameContainer": "Hero2H2"})");
    StartAt(1, {0, 0, 6});
    // At index 1 the hero that needs 6 stays locked. It loses its selection but keeps its
    // purchase, while hero 1 is open and bought and keeps the selection.
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought", "open bought selected", "locked bought"}));
    EXPECT_EQ(heroes->SelectedCharacter().ID, 1);
}

TEST_F(SwitchCharacterServiceTest, AFileThatIsUnreadableOrNamesAnotherHeroLeavesTheRosterFlags) {
    WriteHeroFile(1, "{ broken");
    // This file parses, and its flags would make hero 2 bought and selected. The foreign key rules
    // out the whole record, flags included.
    WriteHeroFile(2, R"({"IsSelected": true, "IsBought": true, "NameContainer": "../../elsewhere"})");
    StartAt(0, {0, 0, 0});
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "open", "open"}));
    EXPECT_EQ(Saved(1), (CharacterSaveInformationContainer{false, false, "Hero1H1"}));
    // The record is written back under the hero's own key only, and then the merged flags.
    EXPECT_EQ(Saved(2).NameContainer, "Hero2H2");
    // Taken relative to FileData/Characters, the name in the record would lead to this path, so
    // the file's absence shows that the stored name never chose where to write.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "elsewhere.json"));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "FileData" / "Characters")) {
        // An unreadable file is kept under a name containing ".corrupt-" instead of being lost;
        // one match in the folder is enough.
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
    // The bar is (index + 1 - previous requirement) / (next - previous). Index 1 gives (2 - 0) /
    // 3, index 2 gives 3 / 3, and index 3 starts the next stretch with (4 - 3) / 3. From index 6
    // on no hero is left to unlock, and the bar stays full.
    for (const Case c : {Case{1, 2.0f / 3}, Case{2, 1.0f}, Case{3, 1.0f / 3}, Case{6, 1.0f}, Case{9, 1.0f}}) {
        levels->SetCurrentLevelIndex(c.index);
        EXPECT_FLOAT_EQ(heroes->GetStateProgress(), c.state) << c.index;
    }
    StartAt(1, {0, 3, 6});
    std::vector<std::pair<float, float>> steps;
    for (int index : {1, 2, 3}) {
        levels->SetCurrentLevelIndex(index);
        // The pair is the bar before and after the current level is counted: index 1 goes from 1/3
        // to 2/3.
        steps.push_back(heroes->GetStateProgressCurrentToNextContainer());
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0].first, 1.0f / 3);
    EXPECT_FLOAT_EQ(steps[0].second, 2.0f / 3);
    EXPECT_FLOAT_EQ(steps[1].first, 2.0f / 3);
    EXPECT_FLOAT_EQ(steps[1].second, 1.0f);
    // At index 3 the bar starts from 0, not from the full 1 where the previous step ended, so it
    // never runs backwards.
    EXPECT_FLOAT_EQ(steps[2].first, 0.0f);
    EXPECT_FLOAT_EQ(steps[2].second, 1.0f / 3);
}

TEST_F(SwitchCharacterServiceTest, ShutdownDropsQueuedWritesAndWritesEveryHeroAtOnce) {
    StartAt(0, {0, 0, 0});
    // The start-up writes are still queued; shutdown writes the final state regardless.
    EXPECT_TRUE(heroes->SaveService()->Queue().IsBusy());
    heroes->Dispose();
    // With nothing left waiting, the files read below cannot depend on the queued start-up writes.
    EXPECT_EQ(heroes->SaveService()->Queue().WaitingCount(), 0u);
    for (int hero = 0; hero < 3; ++hero) {
        EXPECT_EQ(Saved(hero).NameContainer, "Hero" + std::to_string(hero) + "H" + std::to_string(hero));
    }
}

TEST_F(SwitchCharacterServiceTest, EachPurchasePathPaysOnlyForAnOpenHeroNotYetOwnedAndOnlyWhenTheWalletCan) {
    enum class Path { Money, Tickets, Ad };
    struct Case {
        const char* name;
        Path path;
        int hero; // 0 owned, 1 open, 2 locked
        int money, tickets;
        bool bought;
        int moneyLeft, ticketsLeft;
    };
    // The price is 300 money or 3 tickets, so 300 is just enough and 299 is not. A refused
    // purchase must leave both balances as they were.
    const Case cases[] = {
        {"money, enough", Path::Money, 1, 500, 5, true, 200, 5},
        {"money, exactly enough", Path::Money, 1, 300, 0, true, 0, 0},
        {"money, short", Path::Money, 1, 299, 5, false, 299, 5},
        {"money, locked hero", Path::Money, 2, 500, 5, false, 500, 5},
        {"money, owned hero", Path::Money, 0, 500, 5, false, 500, 5},
        {"tickets, enough", Path::Tickets, 1, 500, 3, true, 500, 0},
        {"tickets, short", Path::Tickets, 1, 500, 2, false, 500, 2},
        {"tickets, locked hero", Path::Tickets, 2, 500, 9, false, 500, 9},
        {"ad", Path::Ad, 1, 0, 0, true, 0, 0},
        {"ad, locked hero", Path::Ad, 2, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh install.
        subscriptions.clear();
        events.clear();
        // Without this, Init would merge the purchase saved by the previous case.
        std::filesystem::remove_all(folder.Path() / "FileData");
        // The wallet lives through all the cases, so both balances have to be set again each time.
        wallet.Money().SetValue(c.money);
        wallet.RewardTickets().SetValue(c.tickets);
        StartAt(0, {0, 0, 4});
        (void)Saved(0);
        // Saved has just drained the start-up writes, so the events and the immediate disk read
        // below reflect the purchase alone.
        Follow();
        const int price = c.path == Path::Money ? 300 : 3;
        switch (c.path) {
        case Path::Money:
            heroes->BuyMoneyCharacter(c.hero, price);
            break;
        case Path::Tickets:
            heroes->BuyTicketCharacter(c.hero, price);
            break;
        case Path::Ad:
            heroes->BuyAdsCharacter(c.hero);
            break;
        }
        EXPECT_EQ(wallet.Money().Value(), c.moneyLeft);
        EXPECT_EQ(wallet.RewardTickets().Value(), c.ticketsLeft);
        // The number serves as a roster position here only because the requirement levels 0, 0 and
        // 4 are already in ascending order.
        const auto& hero = heroes->CharacterInformationContainers()[static_cast<size_t>(c.hero)];
        if (c.bought) {
            EXPECT_TRUE(hero.IsBought);
            EXPECT_EQ(heroes->SelectedCharacter().ID, c.hero);
            // Buying also shows and selects the hero, in this order. The text can be fixed because
            // each successful case buys hero 1.
            EXPECT_EQ(events, (std::vector<std::string>{"Bought 1", "Clicked 1", "Selected 1"}));
            // The purchase is on disk before anything else runs: a kill now keeps it.
            EXPECT_TRUE(OnDiskNow(c.hero).IsBought);
            // These reads wait for the queue. Two files are checked because moving the selection
            // changes the old hero's record as well as the new one's.
            EXPECT_TRUE(Saved(c.hero).IsSelected);
            EXPECT_FALSE(Saved(0).IsSelected);
        } else {
            // Only hero 0 was owned from the start. A refusal raises no event at all, not even
            // Clicked.
            EXPECT_EQ(hero.IsBought, c.hero == 0);
            EXPECT_EQ(heroes->SelectedCharacter().ID, 0);
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(SwitchCharacterServiceTest, BuyingTheSelectedHeroThatIsNotOwnedWritesThePurchaseAtOnce) {
    // Inconsistent files: hero 0 selected but not bought. Its purchase leads to no selection change.
    WriteHeroFile(0, R"({"IsSelected": true, "IsBought": false, "NameContainer": "Hero0H0"})");
    wallet.Money().SetValue(100);
    StartAt(0, {0, 0});
    // Start-up leaves the missing purchase alone, so hero 0 enters the purchase selected but not
    // owned. Reading through Saved also empties the queue first.
    EXPECT_FALSE(Saved(0).IsBought);
    Follow();
    heroes->BuyMoneyCharacter(0, 100);
    // There is no Selected event because the selection does not move, so the purchase has to write
    // the file itself.
    EXPECT_EQ(events, (std::vector<std::string>{"Bought 0", "Clicked 0"}));
    EXPECT_EQ(OnDiskNow(0), (CharacterSaveInformationContainer{true, true, "Hero0H0"}));
}

TEST_F(SwitchCharacterServiceTest, SelectingClampsTheIndexAndSelectsOnlyAnOwnedOpenHero) {
    wallet.Money().SetValue(1000);
    StartAt(0, {0, 0, 0, 7});
    // The purchase also selects hero 2, which is why selecting hero 0 below counts as a change.
    // Following starts later, so these events are not recorded.
    heroes->BuyMoneyCharacter(2, 10);
    (void)Saved(2);
    Follow();
    heroes->SelectCharacter(-5); // hero 0, owned
    heroes->SelectCharacter(99); // hero 3, locked: only shown
    heroes->SelectCharacter(1);  // open, not owned: only shown
    heroes->SelectCharacter(2);  // owned: selected again
    heroes->SelectCharacter(2);  // already selected
    // Each of the five calls raises Clicked, with -5 clamped to 0 and 99 to 3. Selected follows
    // only when an open, owned hero is not selected already.
    EXPECT_EQ(events, (std::vector<std::string>{"Clicked 0", "Selected 0", "Clicked 3", "Clicked 1",
                                                "Clicked 2", "Selected 2", "Clicked 2"}));
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought", "open", "open bought selected", "locked"}));
    EXPECT_EQ(Saved(0), (CharacterSaveInformationContainer{false, true, "Hero0H0"}));
    EXPECT_EQ(Saved(2), (CharacterSaveInformationContainer{true, true, "Hero2H2"}));
}

TEST_F(SwitchCharacterServiceTest, AForcedPurchaseSelectsALockedHeroUntilTheNextStartRepairsIt) {
    StartAt(0, {0, 5});
    Follow();
    // Takes no price and ignores the lock. Unlike the paid paths, it raises neither Bought nor
    // Clicked.
    heroes->ForceBuyCharacter(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Selected 1"}));
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought", "locked bought selected"}));
    EXPECT_TRUE(OnDiskNow(1).IsBought);
    heroes->Dispose();

    // Building again over the same folder acts as a restart: the hero files stay and Init merges
    // them.
    Build("BBBBB", Engine::Json::Value::object(), {0, 5});
    heroes->Construct(*levels, &wallet);
    heroes->Init();
    // The forced purchase survives, but hero 1 needs 5 and is locked, so the selection returns to
    // hero 0.
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought selected", "locked bought"}));
}

TEST_F(SwitchCharacterServiceTest, ExactlyOneHeroIsSelectedWhateverTheFilesSay) {
    // Hero 1's file claims a selection it cannot have (neither bought nor open); it comes last in
    // the roster, after hero 2.
    WriteHeroFile(0, R"({"IsSelected": false, "IsBought": true, "NameContainer": "Hero0H0"})");
    WriteHeroFile(1, R"({"IsSelected": true, "IsBought": false, "NameContainer": "Hero1H1"})");
    WriteHeroFile(2, R"({"IsSelected": true, "IsBought": true, "NameContainer": "Hero2H2"})");
    // The requirement levels 0, 5 and 0 give the roster order Hero0, Hero2, Hero1, so the second
    // flag entry belongs to Hero2's file.
    StartAt(2, {0, 5, 0});
    EXPECT_EQ(Flags(), (std::vector<std::string>{"open bought", "open bought selected", "locked"}));
    // ID follows the roster position, not the number in the file name: 1 is Hero2H2 here.
    EXPECT_EQ(heroes->SelectedCharacter().ID, 1);
}

TEST_F(SwitchCharacterServiceTest, ResetProgressRewritesEveryHeroFileFromTheRoster) {
    StartAt(0, {0, 0});
    (void)Saved(1);
    // The start-up writes have already landed, so none can replace this text later. It contradicts
    // the roster, where hero 1 is not bought.
    WriteHeroFile(1, R"({"IsSelected": false, "IsBought": true, "NameContainer": "Hero1H1"})");
    heroes->ResetProgress();
    EXPECT_EQ(Saved(1), (CharacterSaveInformationContainer{false, false, "Hero1H1"}));
    // Hero 0 keeps its purchase and selection: what reaches the disk is the roster's present
    // state.
    EXPECT_EQ(Saved(0), (CharacterSaveInformationContainer{true, true, "Hero0H0"}));
}

class SoloThreadTest : public Orvelle::Testing::SwitcherTest {
protected:
    // Makes an action that journals its start, waits the given number of frames and journals its
    // end. The journal is held by reference and must outlive the action.
    Core::Heroes::SoloAction Step(std::vector<std::string>& journal, std::string name, int frames) {
        return [&journal, name, frames](Engine::CancellationToken) -> Engine::Task<void> {
            // The inner coroutine takes its data as parameters, which are copied into its frame.
            // Captures would live in this temporary lambda, which is gone before the first resume.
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
    // The first action starts inside ScheduleSolo, before any frame has run; the other two only
    // wait.
    EXPECT_EQ(journal, std::vector<std::string>{"a starts"});
    // TrySolo refuses instead of queueing, so "d" must not turn up in the journal below.
    EXPECT_FALSE(queue.TrySolo(Step(journal, "d", 0)));
    runtime->RunFrames(10);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a starts", "a ends", "b starts", "b ends", "c starts", "c ends"}));
    // Idle is raised when the queue runs empty, not in the gaps between actions.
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
    // Called while "a" is still waiting for its frames, so "a" must still reach its end while "b"
    // and "c" never start.
    queue.BreakSchedule();
    runtime->RunFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"a starts", "a ends"}));
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(SoloThreadTest, AFailingActionReleasesTheLeaseAndTheNextOneRuns) {
    Core::Heroes::SoloThread queue;
    std::vector<std::string> journal;
    bool idle = false;
    Engine::Subscription sub = queue.BecameIdle().Subscribe([&] { idle = true; });
    // Throws only after a frame, so the failure arrives while the queue is being driven and "b" is
    // already waiting.
    queue.ScheduleSolo([](Engine::CancellationToken) -> Engine::Task<void> {
        return []() -> Engine::Task<void> {
            co_await Engine::Async::NextFrame();
            throw std::runtime_error("disk full");
        }();
    });
    queue.ScheduleSolo(Step(journal, "b", 0));
    // Idle must come despite the exception; a lease kept by the failed action would use up the 600
    // frames.
    ASSERT_TRUE(runtime->RunUntil([&] { return idle; }, 600));
    EXPECT_EQ(journal, (std::vector<std::string>{"b starts", "b ends"}));
}

TEST_F(SoloThreadTest, SetBusyRefusesTrySoloAndDisposeCancelsTheQueuesOwnToken) {
    Core::Heroes::SoloThread queue;
    std::vector<std::string> journal;
    Engine::CancellationToken seen;
    EXPECT_TRUE(queue.TrySolo([&](Engine::CancellationToken token) {
        seen = token;
        return Step(journal, "a", 1)(token);
    }));
    // The action is still waiting for its frame here, so the token it received must report the
    // cancellation.
    queue.Dispose();
    EXPECT_TRUE(seen.IsCancellationRequested());

    Core::Heroes::SoloThread busy;
    // Marks the queue busy without any action running.
    busy.SetBusy();
    EXPECT_TRUE(busy.IsBusy());
    EXPECT_FALSE(busy.TrySolo(Step(journal, "never", 0)));
    EXPECT_EQ(journal, std::vector<std::string>{"a starts"});
}

TEST_F(SoloThreadTest, TheInstallerBindsOneQueueUnderItsClassAndItsInterface) {
    Engine::DiContainer container;
    Core::Heroes::SoloInstaller::InstallBindings(container);
    Core::Heroes::ISoloThread& byInterface = container.Resolve<Core::Heroes::ISoloThread>();
    // One object must answer to both types. With two, users of the class and users of the
    // interface would queue separately, and their actions could overlap.
    EXPECT_EQ(&byInterface,
              static_cast<Core::Heroes::ISoloThread*>(&container.Resolve<Core::Heroes::SoloThread>()));
}

} // namespace
