/*
 * Starts the game's real binary as a separate process over a temporary folder and judges it from
 * outside, by exit code, both output streams and the files it leaves. The fixture supplies
 * headless three-second runs and the paths of the saves. Some tests plant a save or a
 * configuration there before the run, and repeated runs within a test build on the files of the
 * earlier ones. The closing test makes the same start inside the test process, where it can follow
 * the loading progress and the captured log.
 */
#include "app/AppLoop.h"
#include "app/ConfigFolder.h"
#include "app/Game.h"
#include "e2e/AppProcess.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Json.h"
#include "game/shell/bootstrap/GameBootstrap.h"
#include "game/support/ShellTest.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Orvelle::Testing::AppResult;
using Orvelle::Testing::RunAppBinary;

namespace {

bool Has(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison or parse in the caller.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Runs the game's binary over a data folder kept for the whole test.
class StartUpBinaryTest : public ::testing::Test {
protected:
    // The extra arguments follow the fixed ones. The temporary folder is also the working folder
    // of the process, which is how a planted assets/config is found. A timeout is recorded without
    // ending the test, so the caller still gets the result and can print its output.
    AppResult Run(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"--headless", "--seconds", "3", "--data-dir", DataDir()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        AppResult result = RunAppBinary(arguments, folder.Path());
        EXPECT_FALSE(result.timedOut);
        return result;
    }
    std::string DataDir() const { return (folder.Path() / "data").string(); }
    // The key may hold a slash: "Characters/Character_WardenWarden" becomes
    // data/FileData/Characters/Character_WardenWarden.json.
    std::filesystem::path FileData(const std::string& key) const {
        return folder.Path() / "data" / "FileData" / (key + ".json");
    }
    // Reads the file again on each call, so the answer reflects the latest run.
    Engine::Json::Value Settings() const {
        return Engine::Json::Parse(ReadText(FileData("Player")))["Settings"];
    }

    // The test framework builds a new fixture for each test, so saves are shared between the runs
    // of one test but not between tests.
    Orvelle::Testing::TempFolder folder;
};

TEST_F(StartUpBinaryTest, StartsUpIntoTheEquippingSceneAndSaysWhereItIs) {
    AppResult result = Run();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(Has(result.out, "gameplay scene: EquipmentStageScene, level 1\n")) << result.out;
    // The whole file is compared, so a second event or a repeated one fails as well.
    EXPECT_EQ(ReadText(folder.Path() / "data" / "analytics.jsonl"), "{\"event\":\"application_loaded\"}\n");
    EXPECT_TRUE(std::filesystem::exists(FileData("Characters/Character_WardenWarden")));
    // The engine log is switched off by start-up: none of its lines reach the output.
    EXPECT_FALSE(Has(result.out, "Preload Rate Us?")) << result.out;
}

TEST_F(StartUpBinaryTest, TheVersionRuleRunsOnTheFirstTwoStartsOfAFreshInstallation) {
    // Expected results per start. The first start leaves null as the previous version, so the
    // second still warns and then stores "1.0.0"; the third finds equal versions and stays silent.
    const std::vector<bool> warned = {true, true, false};
    const std::vector<std::string> previous = {"null", "\"1.0.0\"", "\"1.0.0\""};
    for (size_t start = 0; start < warned.size(); ++start) {
        // With the log left off, neither the warning nor the rating line would reach the streams
        // checked below.
        AppResult result = Run({"--log"});
        // Ends the test at once, because the next start depends on what this one saved.
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Warnings go to the error stream.
        EXPECT_EQ(Has(result.err, "warning: Version has been changed from "), warned[start])
            << "start " << start + 1;
        EXPECT_TRUE(Has(result.out, "Preload Rate Us? False")) << result.out;
        // The dumped text keeps its JSON quotes, which tells a stored null apart from a string.
        EXPECT_EQ(Settings()["PreviousVersion"].dump(), previous[start]) << "start " << start + 1;
        EXPECT_EQ(Settings()["Version"], "1.0.0");
    }
}

TEST_F(StartUpBinaryTest, ASavedLevelIsWhereTheNextStartBegins) {
    // Opening an output stream does not create folders, and no run has made them yet.
    std::filesystem::create_directories(folder.Path() / "data" / "FileData");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // process starts. The index counts from zero: 17 is shown as level 18.
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 17, "Money": 40})";
    AppResult result = Run({"--log"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "gameplay scene: EquipmentStageScene, level 18\n")) << result.out;
    EXPECT_TRUE(Has(result.out, " CURRENT LEVEL 18 NIMBRA NEED LEVEL 2")) << result.out;
    EXPECT_TRUE(Has(result.out, "Preload Rate Us TRUE")) << result.out;
    // Starting must leave the progress as it was, even though the planted record held only two
    // fields.
    const auto record = Engine::Json::Parse(ReadText(FileData("Player")));
    EXPECT_EQ(record["LevelIndex"], 17);
    EXPECT_EQ(record["Money"], 40);
}

TEST_F(StartUpBinaryTest, ACorruptPlayerFileIsSetAsideAndTheGameStartsFromTheDefaults) {
    std::filesystem::create_directories(folder.Path() / "data" / "FileData");
    // The text stops after a comma, so it cannot be parsed as JSON.
    std::ofstream(FileData("Player")) << "{\"Money\": 9999, ";
    AppResult result = Run({"--log"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "gameplay scene: EquipmentStageScene, level 1\n")) << result.out;
    EXPECT_TRUE(Has(result.err, "warning: ")) << result.err;
    std::string setAside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "data" / "FileData")) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The rest of the name is left open. If no such file exists, setAside stays
        // empty and the comparison below fails.
        if (entry.path().filename().string().rfind("Player.json.corrupt-", 0) == 0) {
            setAside = ReadText(entry.path());
        }
    }
    EXPECT_EQ(setAside, "{\"Money\": 9999, ");
    // The amount comes from the defaults, neither from the 9999 in the broken text nor from zero.
    EXPECT_EQ(Engine::Json::Parse(ReadText(FileData("Player")))["Money"], 100);
}

TEST_F(StartUpBinaryTest, BrokenConfigurationStopsTheGameNamingTheFileAndField) {
    // The binary reads assets/config under its working folder when there is one.
    const std::filesystem::path config = folder.Path() / "assets" / "config";
    // Only the parent is made here; the recursive copy creates the config folder itself.
    std::filesystem::create_directories(config.parent_path());
    std::filesystem::copy(Orvelle::Testing::AuthoredConfig(), config,
                          std::filesystem::copy_options::recursive);
    // Replaces one file of an otherwise intact copy, so the zero health is the one problem to
    // report.
    std::ofstream(config / "fight-modes" / "VikingJarl.json")
        << R"({"type": "BossFightModeConfig", "_bossStats": {"_damage": 8, "_healthPoints": 0},
               "BossTemplate": "VikingJarlBoss"})";
    AppResult result = Run();
    EXPECT_EQ(result.exitCode, Orvelle::App::BrokenConfigurationExitCode);
    // Comparing the full list of lines also fails on any additional message.
    EXPECT_EQ(result.ErrLines(),
              (std::vector<std::string>{
                  "orvelle-arena: the configuration in '" + config.string() + "' cannot be used:",
                  "orvelle-arena:   fight-modes/VikingJarl: _bossStats._healthPoints: must be "
                  "at least 1, found 0"}))
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(FileData("Player")))
        << "nothing is written by a game that did not start";
}

TEST_F(StartUpBinaryTest, ConfigurationThatCannotBePlayedExitsWithCodeThreeNamingTheFileAndField) {
    struct Case {
        const char* name;
        std::string file; // under assets/config
        std::string content;
        std::string problem; // a fragment of the error output
    };
    auto hero = [](const std::string& name) {
        return R"({"_skinCharacter": "ScoutModel", "_characterContextInfo": {"Name": )" + name + "}}";
    };
    // The cases cover values that parse but break a rule, text that cannot be read (1e400 is
    // beyond the range of a double), and required fields left out. Problems met while reading a
    // file are expected with its .json name, broken hero names with the path without extension.
    const Case cases[] = {
        {"a hero name that leaves the folder", "heroes/Scout.json", hero(R"("../../x")"),
         "heroes/Scout: _characterContextInfo.Name: "},
        {"a hero name with a NUL", "heroes/Scout.json", hero(R"("Sc\u0000out")"),
         "heroes/Scout: _characterContextInfo.Name: "},
        {"a broken SDK asset", "sdk/Sdk.json", R"({"StandIn": {"AdDurationMs": "long"}})",
         "cannot use the SDK configuration: "},
        {"a key given twice", "heroes/Scout.json", R"({"_skinCharacter": "A", "_skinCharacter": "B"})",
         "Scout.json: _skinCharacter: the key is given twice"},
        {"a number too large", "heroes/Scout.json", R"({"_characterContextInfo": {"Price": 1e400}})",
         "Scout.json: _characterContextInfo.Price: not valid JSON: number overflow"},
        {"an item without its price", "equipment-items/DesertBackShield.json",
         R"({"type": "EquipmentItemConfig", "_stats": {"_damage": 0, "_healthPoints": 40},
             "ItemModelTemplate": "DesertBackShieldModel", "_part": 3})",
         "DesertBackShield.json: _price: is missing"},
        {"a boss fight without its boss", "fight-modes/VikingJarl.json",
         R"({"type": "BossFightModeConfig", "_bossStats": {"_damage": 8, "_healthPoints": 90}})",
         "VikingJarl.json: BossTemplate: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path config = folder.Path() / "assets" / "config";
        // Clears the previous case's broken file. The copy below has no overwrite option, so it
        // would also fail on files that are already there.
        std::filesystem::remove_all(folder.Path() / "assets");
        std::filesystem::create_directories(config.parent_path());
        std::filesystem::copy(Orvelle::Testing::AuthoredConfig(), config,
                              std::filesystem::copy_options::recursive);
        std::ofstream(config / c.file) << c.content;
        AppResult result = Run();
        EXPECT_EQ(result.exitCode, Orvelle::App::BrokenConfigurationExitCode) << result.err;
        EXPECT_TRUE(Has(result.err, c.problem)) << result.err;
        // The data folder is shared by the cases, so a save written by one would also fail the
        // later ones.
        EXPECT_FALSE(std::filesystem::exists(FileData("Player"))) << "nothing is written";
    }
}

TEST_F(StartUpBinaryTest, SavesThatFailAreReportedOnTheTerminalWithTheLogOff) {
    // A file where the saves' folder belongs: no save can be written.
    std::filesystem::create_directories(folder.Path() / "data");
    // A plain file under this name prevents a folder of the same name from being created.
    std::ofstream(folder.Path() / "data" / "FileData") << "in the way";
    AppResult result = Run();
    // A failed save is reported but does not change the exit code.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(Has(result.err, "error: Progress not saved (Player): ")) << result.err;
}

/// The same run in-process, through the app's loop, so that the test sees what the game logs
/// after it switched the engine log off, and every value of the loading progress.
TEST(StartUpLoopTest, TheLoopRunsTheFiveStepsWithTheirProgressAndLogLines) {
    Orvelle::Testing::TempFolder folder;
    // In-process runs share static state with the other tests of this executable, so it is reset
    // before the run and again at the end.
    Orvelle::Testing::ResetGameStatics(folder.Path());
    Orvelle::App::Options options;
    options.headless = true;
    options.seconds = 3.0;
    options.seed = 1;
    options.dataDir = folder.Path() / "data";

    Orvelle::App::GameHooks game = Orvelle::App::MakeGameHooks(Orvelle::App::ConfigFolder());
    std::vector<float> progress;
    Engine::Subscription following;
    // The copy gets a wrapped start while the original stays callable through game; calling
    // hooks.start from inside the wrapper would recurse.
    Orvelle::App::GameHooks hooks = game;
    hooks.start = [&](Engine::Runtime& runtime) {
        // The real start has to come first, since the bootstrap object is looked up in the scene
        // afterwards.
        const bool started = game.start(runtime);
        for (Engine::GameObject* root : runtime.Scenes().PersistentScene().GetRootGameObjects()) {
            if (auto* bootstrap = root->GetComponent<Core::Bootstrap::GameBootstrap>()) {
                // The subscription reports later changes only, so the present value is noted by
                // hand. It is the leading 0 of the expected list, and the five changes after it
                // belong to the five steps.
                progress.push_back(bootstrap->ProgressLoading()->Value());
                // Stored in the outer variable so that the subscription lasts beyond this
                // callback.
                following = bootstrap->ProgressLoading()->OnValueChanged().Subscribe(
                    [&](float value) { progress.push_back(value); });
            }
        }
        return started;
    };
    Engine::LogCapture log;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Orvelle::App::RunApp(options, hooks, out, err), Orvelle::App::SuccessExitCode) << err.str();
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.15f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(Has(out.str(), "gameplay scene: EquipmentStageScene, level 1\n")) << out.str();
    for (const char* line :
         {"Vibration False", "Preload Rate Us? False", " CURRENT LEVEL 1 NIMBRA NEED LEVEL 2",
          "Version has been changed from  to 1.0.0"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
    EXPECT_FALSE(Engine::Debug::LogEnabled());
    ASSERT_EQ(Engine::PublisherSdk::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(Engine::PublisherSdk::AnalyticsEvents()[0].ToJsonLine(), R"({"event":"application_loaded"})");
    // The callback writes to the local progress list, so it is detached before the statics are
    // reset.
    following.Reset();
    Orvelle::Testing::ResetGameStatics(folder.Path());
}

} // namespace
