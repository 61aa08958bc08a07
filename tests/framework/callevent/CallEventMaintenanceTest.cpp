/*
 * Drives a registry component with JSON configs written to a temporary folder and checks which
 * registered actions run, in what order and with which log lines. SetUp writes and loads the
 * configs and binds the asset store before it constructs the registry, so a test can go straight
 * to registering events with Init or Add. Execute is static and takes just a code name, so the
 * tests hand it no registry. The actions append to the shared `calls` list, which is then compared
 * with the expected order. FiledUnder reads the registry's dictionary, because an event can be
 * filed and still not run.
 */
#include "framework/callevent/CallEventMaintenance.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "framework/callevent/CallEvent.h"
#include "framework/callevent/CallEventInformer.h"
#include "framework/callevent/CallEventSetting.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::CallEvent;

namespace {

/// A registry listening, with configs for "Gold" and "Level" (active) and "Sleep" (inactive).
class CallEventMaintenanceTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An ofstream does not create missing folders. Without this step the writes below would
        // fail without an error and no config would be loaded.
        std::filesystem::create_directories(folder.Path() / "call-event-configs");
        WriteConfig("Gold", true);
        WriteConfig("Level", true);
        WriteConfig("Sleep", false);
        // The config files are on disk before Load reads the folder, and the loaded assets are
        // bound in the application container before MainConstruct runs on the registry.
        auto assets = std::make_shared<Engine::Assets>();
        CallEventSetting::RegisterAssets(*assets);
        assets->Load(folder.Path());
        Engine::DiContainer::Application().Bind<Engine::Assets>().FromInstance(assets);
        registry = Engine::GameObject::Create("Registry")->AddComponent<CallEventMaintenance>();
        registry->MainConstruct();
    }

    void WriteConfig(const std::string& codeName, bool active) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the method returns. For "Gold" and true the text holds "Show Gold" as the name and an
        // unquoted true, which keeps it a JSON boolean.
        std::ofstream(folder.Path() / "call-event-configs" / (codeName + ".json"))
            << R"({"Name": "Show )" << codeName << R"(", "CodeName": ")" << codeName << R"(", "IsActive": )"
            << (active ? "true" : "false") << R"(, "Description": "for tests"})";
    }

    // Returns 0 both for a name missing from the dictionary and for one whose list is empty, so a
    // test cannot tell these two apart.
    [[nodiscard]] size_t FiledUnder(const std::string& codeName) const {
        for (const auto& [name, events] : registry->DictionaryActions()) {
            if (name == codeName) {
                return events.size();
            }
        }
        return 0;
    }

    Orvelle::Testing::TempDir folder;
    CallEventMaintenance* registry = nullptr;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(CallEventMaintenanceTest, ActiveEventsOfACodeNameRunInRegistrationOrderWithTheArguments) {
    CallEvent first;
    CallEvent second;
    CallEvent sleeping;
    first.Init("Gold", [&](const CallArguments& args) {
        calls.push_back("first " + std::to_string(std::any_cast<int>(args.at(0))));
    });
    second.Init("Gold", [&] { calls.push_back("second"); });
    sleeping.Init("Sleep", [&] { calls.push_back("sleeping"); });
    EXPECT_TRUE(first.IsActiveEvent());
    EXPECT_EQ(first.NameEvent(), "Show Gold");
    EXPECT_EQ(first.DescriptionEvent(), "for tests");

    // The 100 is stored as an int, which the any_cast<int> in the first action needs. The second
    // action takes no parameters and still runs for the same call.
    CallEvent::Execute("Gold", "", {100});
    CallEvent::Execute("Sleep", "");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 100", "second"}));
}

TEST_F(CallEventMaintenanceTest, AnEventWithoutAConfigIsFiledButNeverRuns) {
    CallEvent unknown;
    unknown.Init("Unknown", [&] { calls.push_back("unknown"); });
    // Filing does not depend on a config. Because the name is in the dictionary, Execute stays
    // quiet here instead of logging the "Not found" line that an unfiled name gets.
    EXPECT_EQ(FiledUnder("Unknown"), 1u);
    EXPECT_FALSE(unknown.IsActiveEvent());
    CallEvent::Execute("Unknown", "");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(log.Contains("Not found"));
}

TEST_F(CallEventMaintenanceTest, AnUnfiledCodeNameWarns) {
    CallEvent::Execute("Nobody", "");
    EXPECT_TRUE(log.Has(
        "<color=red> CALL EVENT: Not found debug name code Nobody in dictionary debug manager</color>"));
}

TEST_F(CallEventMaintenanceTest, AThrowingActionEndsThatExecutionWithAWarning) {
    CallEvent failing;
    CallEvent after;
    failing.Init("Gold", [] { throw std::runtime_error("no wallet"); });
    after.Init("Gold", [&] { calls.push_back("after"); });
    // The exception does not reach the caller. It ends this pass over the "Gold" events, so
    // `after` is skipped, and its text is put at the end of the warning.
    CallEvent::Execute("Gold", "");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(
        log.Has("<color=yellow> CALL EVENT: Was updated dictionary commands. May be was delete command. "
                "Command execute with error, but not fatal \n Message Error: no wallet</color>"));
}

TEST_F(CallEventMaintenanceTest, ARegistrationUnderASecondNameStaysFiledUnderTheFirstWithBothActions) {
    CallEvent event;
    event.Init("Gold", [&] { calls.push_back("gold"); });
    event.Add("Level", [&] { calls.push_back("level"); });
    // Add with another name extends the existing entry and does not move it or file it twice. One
    // Execute of "Gold" therefore runs both actions, in the order they were added.
    EXPECT_EQ(FiledUnder("Gold"), 1u);
    EXPECT_EQ(FiledUnder("Level"), 0u);
    CallEvent::Execute("Gold", "");
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "level"}));
}

TEST_F(CallEventMaintenanceTest, UnregisteringRemovesTheEventWhateverNameItCarriesAndItCanRegisterAgain) {
    CallEvent event;
    event.Init("Gold", [&] { calls.push_back("gold"); });
    event.Add("Level", [&] { calls.push_back("level"); });
    event.DeInit();
    EXPECT_EQ(FiledUnder("Gold"), 0u);
    CallEvent::Execute("Gold", "");
    EXPECT_TRUE(calls.empty());

    // DeInit took the event out of the dictionary but left its actions in place. Registering again
    // adds a third one, so a single Execute of "Level" yields "gold", "level" and "again".
    event.Init("Level", [&] { calls.push_back("again"); });
    EXPECT_EQ(FiledUnder("Level"), 1u);
    CallEvent::Execute("Level", "");
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "level", "again"}));
}

TEST_F(CallEventMaintenanceTest, ADestroyedEventIsNeverRun) {
    {
        // The inner block ends this event's life while it is still filed, without a call to
        // DeInit. Its destruction alone has to be enough to keep Execute away from it.
        CallEvent shortLived;
        shortLived.Init("Gold", [&] { calls.push_back("gone"); });
    }
    CallEvent stays;
    stays.Init("Gold", [&] { calls.push_back("stays"); });
    CallEvent::Execute("Gold", "");
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
}

TEST_F(CallEventMaintenanceTest, AnActionMayUnregisterALaterEventOfItsName) {
    auto later = std::make_unique<CallEvent>();
    CallEvent first;
    // Init order decides running order, not declaration order, so this action runs before the one
    // of `later`. It destroys an event that the running Execute has still to reach, which means
    // the loop must cope with its list changing under it.
    first.Init("Gold", [&] { later.reset(); });
    later->Init("Gold", [&] { calls.push_back("later"); });
    CallEvent::Execute("Gold", "");
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallEventMaintenanceTest, WithoutAListeningRegistryNothingRunsAndNothingIsLogged) {
    CallEvent event;
    event.Init("Gold", [&] { calls.push_back("gold"); });
    Engine::Object::Destroy(registry->GetGameObject());
    // The frame lets the destruction take effect before Execute is called. The event outlives its
    // registry here, so its own end also has to work without one.
    Tick();
    CallEvent::Execute("Gold", "");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(log.Contains("CALL EVENT"));
}
