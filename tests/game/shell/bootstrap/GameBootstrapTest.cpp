#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Json.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/GameProgressService.h"
#include "game/shell/settings/SettingsService.h"
#include "game/support/ShellTest.h"

#include <algorithm>
#include <fstream>
#include <vector>

using Orvelle::Testing::ShellTest;

namespace {

class GameBootstrapTest : public ShellTest {
protected:
    /// Starts the game and records every progress value from the first one on.
    void StartRecordingProgress() {
        Start();
        auto* bootstrap = Bootstrap();
        ASSERT_NE(bootstrap, nullptr);
        // The listener below hears only changes, so the value in force at this moment is added by
        // hand; without it the list would lack its leading 0.
        progress.push_back(bootstrap->ProgressLoading()->Value());
        subscription = bootstrap->ProgressLoading()->OnValueChanged().Subscribe(
            [this](float value) { progress.push_back(value); });
    }
    void WritePlayerFile(const std::string& text) {
        // An output stream does not create folders, and without this one the text would be lost
        // without an error. The stream is a temporary, so the file is closed when the next
        // statement ends.
        std::filesystem::create_directories(dataFolder / "FileData");
        std::ofstream(FileData("Player")) << text;
    }
    // Returns the whole file as text, or an empty string if it cannot be opened.
    std::string PlayerFile() const {
        std::ifstream in(FileData("Player"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::vector<float> progress;
    // Declared after the list its listener appends to, so it is destroyed first.
    Engine::Subscription subscription;
};

TEST_F(GameBootstrapTest, RunsTheFiveStepsWithTheExactProgressAndEndsInTheEquippingScene) {
    StartRecordingProgress();
    ASSERT_TRUE(RunStartUp());
    // The starting value and one value for each of the five steps. Comparing the whole list also
    // catches a step that is skipped, repeated or out of order.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.15f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Debug::LogEnabled());
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
    EXPECT_EQ(Engine::SceneManager::Get().GetSceneByName("Bootstrap"), nullptr);
    // The equipping HUD closes every other panel, the loading screen with them.
    EXPECT_TRUE(runtime->RunUntil(
        [] { return Engine::SceneManager::Get().GetSceneByName("BootstrapUI") == nullptr; }, 120));
    // Stops the test if the count is wrong, because the next check reads element 0.
    ASSERT_EQ(Engine::PublisherSdk::AnalyticsEvents().size(), 1u);
    EXPECT_EQ(Engine::PublisherSdk::AnalyticsEvents()[0].ToJsonLine(), R"({"event":"application_loaded"})");
    // The engine log is off from the first step on, yet its lines are written.
    for (const char* line :
         {"Vibration False", "Preload Rate Us? False", " CURRENT LEVEL 1 NIMBRA NEED LEVEL 2",
          "Version has been changed from  to 1.0.0"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
}

TEST_F(GameBootstrapTest, AnSdkReadyBeforeTheFirstFrameCostsNoWait) {
    for (int frames : {0, 5}) {
        sdkFrames = frames;
        Fresh();
        StartRecordingProgress();
        int framesToSdkStep = -1;
        runtime->RunUntil([&] {
            // Overwritten each time the condition is evaluated, so it ends up holding the frame in
            // which the progress was first seen at 0.75.
            framesToSdkStep = Engine::Time::FrameCount();
            return progress.back() >= 0.75f;
        });
        // Frame 1 runs the synchronous steps; the SDK step ends in the frame the SDK is ready.
        EXPECT_EQ(framesToSdkStep, std::max(1, frames)) << frames;
        // The listener is dropped and the list emptied before quitting, so the second pass starts
        // with nothing but its own values.
        subscription.Reset();
        progress.clear();
        Quit();
    }
}

TEST_F(GameBootstrapTest, TheHeroesAndTheProgressFollowTheSavedLevel) {
    // Level index 7 of the authored road: borders (boss or bonus) at 5 and 8, heroes unlocked at
    // 0, 0, 3, 6 and 10.
    WritePlayerFile(R"({"LevelIndex": 7})");
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());
    std::vector<bool> open;
    for (const auto& hero :
         Resolve<::Core::Heroes::SwitchCharacterService>().CharacterInformationContainers()) {
        open.push_back(hero.IsOpen);
    }
    // With index 7 the unlock levels 0, 0, 3 and 6 are reached and 10 is not.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, true, false}));
    // This local hides the fixture's list of loading values; it is the player's progress along the
    // road of levels.
    const auto& progress = Resolve<::Core::Levels::GameProgressService>();
    EXPECT_EQ(progress.StartProgressData().ID, 6);
    EXPECT_EQ(progress.EndProgressData().ID, 8);
    // The stretch begins one past the border at 5, so at 6, and ends at the border 8: (7 - 6) / (8
    // - 6) = 0.5.
    EXPECT_EQ(progress.GetGameProgress().first, 0.5f);
}

TEST_F(GameBootstrapTest, TheSavedSwitchesReachTheSoundAndTheHaptics) {
    struct Case {
        bool music;
        bool sound;
        bool vibration;
    };
    // Music is the opposite of sound in both cases, so a start-up that mixed up the two switches
    // would fail.
    for (const Case c : {Case{false, true, true}, Case{true, false, false}}) {
        WritePlayerFile(std::string(R"({"Settings": {"Music": )") + (c.music ? "true" : "false") +
                        R"(, "Sound": )" + (c.sound ? "true" : "false") + R"(, "Vibro": )" +
                        (c.vibration ? "true" : "false") + "}}");
        Fresh();
        // Set to the opposite of what is expected, so the check below passes only if the start-up
        // itself applied the saved switch.
        Engine::Haptics::SetEnabled(!c.vibration);
        Start();
        ASSERT_TRUE(RunStartUp());
        Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->BackgroundSource()->Mute(), !c.music) << c.music;
        // A source's mute is the inverse of its switch, and both pitch sources follow the one
        // sound switch.
        EXPECT_EQ(sound->RandomPitchSource()->Mute(), !c.sound) << c.sound;
        EXPECT_EQ(sound->IncrementPitchSource()->Mute(), !c.sound) << c.sound;
        EXPECT_EQ(Engine::Haptics::IsEnabled(), c.vibration) << c.vibration;
        Quit();
    }
}

TEST_F(GameBootstrapTest, TheRatePopupFlagIsSetOncePastTheConfiguredLevel) {
    struct Case {
        int levelIndex;
        bool flagBefore;
        bool flagAfter;
        bool logsTrue;
    };
    // Index 1 is level 2, equal to the configured 2 and so not past it; index 2 is level 3 and
    // sets the flag. At index 5 the flag is already set, so nothing is set or logged again.
    const Case cases[] = {{1, false, false, false}, {2, false, true, true}, {5, true, true, false}};
    for (const Case& c : cases) {
        WritePlayerFile(R"({"LevelIndex": )" + std::to_string(c.levelIndex) + "}");
        Fresh();
        // Quitting while the rate-us panel of level 2 is open hands over to the SDK's popup, which
        // sets the flag: each case starts from its own.
        Engine::PublisherSdk::SetRateAppPopupShown(c.flagBefore);
        log.Clear();
        Start();
        ASSERT_TRUE(RunStartUp()) << c.levelIndex;
        EXPECT_EQ(Engine::PublisherSdk::IsRateAppPopupShown(), c.flagAfter) << c.levelIndex;
        EXPECT_EQ(log.Has("Preload Rate Us TRUE"), c.logsTrue) << c.levelIndex;
        EXPECT_TRUE(log.Has(" CURRENT LEVEL " + std::to_string(c.levelIndex + 1) + " NIMBRA NEED LEVEL 2"));
        Quit();
    }
}

TEST_F(GameBootstrapTest, TheRemoteConfigurationNamesTheLevelOfTheRatePopup) {
    // With 0 configured even level 1 lies past it, so a new player's very first start sets the
    // flag.
    remoteConfig = Engine::Json::Value::object({{"LevelShowRateUs", 0}});
    Fresh();
    Start();
    ASSERT_TRUE(RunStartUp());
    EXPECT_TRUE(log.Has(" CURRENT LEVEL 1 NIMBRA NEED LEVEL 0"));
    EXPECT_TRUE(Engine::PublisherSdk::IsRateAppPopupShown());
}

TEST_F(GameBootstrapTest, AFirstInstallationRecordsTheVersionOnTheFirstTwoStartsOnly) {
    // The first start stores the new Version but leaves PreviousVersion as it was. The second
    // still finds the two different, warns again and brings PreviousVersion level; the third finds
    // them equal and stays silent.
    std::vector<std::string> versions;
    for (int start = 1; start <= 3; ++start) {
        log.Clear();
        Start();
        ASSERT_TRUE(RunStartUp());
        const bool warned = log.Contains("Version has been changed from ", Engine::LogType::Warning);
        EXPECT_EQ(warned, start <= 2) << "start " << start;
        const auto& settings = Resolve<::Core::Settings::SettingsService>();
        versions.push_back(settings.PreviousVersion + "|" + settings.Version);
        Quit();
        Fresh();
    }
    EXPECT_EQ(versions, (std::vector<std::string>{"|1.0.0", "1.0.0|1.0.0", "1.0.0|1.0.0"}));
    const auto record = Engine::Json::Parse(PlayerFile());
    EXPECT_EQ(record["Settings"]["Version"], "1.0.0");
    EXPECT_EQ(record["Settings"]["PreviousVersion"], "1.0.0");
}

TEST_F(GameBootstrapTest, AnUpdateIsHandledOnTheNextTwoStarts) {
    // Written once, outside the loop: the second and third starts read what the run before them
    // saved.
    WritePlayerFile(R"({"Settings": {"Version": "0.9.0", "PreviousVersion": "0.9.0"}})");
    for (int start = 1; start <= 3; ++start) {
        Fresh();
        log.Clear();
        Start();
        ASSERT_TRUE(RunStartUp());
        // PreviousVersion still holds 0.9.0 on the second start.
        EXPECT_EQ(log.Has("Version has been changed from 0.9.0 to 1.0.0"), start <= 2) << start;
        // Leaves the version numbers out of the search, so on the third start a warning about some
        // other pair of versions would fail too.
        EXPECT_EQ(log.Contains("Version has been changed"), start <= 2) << start;
        Quit();
    }
}

TEST_F(GameBootstrapTest, ACorruptOrMissingPlayerFileDoesNotStopStartUp) {
    // Three kinds of damage: text that is not JSON, valid JSON that is not an object, and an
    // object with a field of the wrong type. Each has to end in a new record at level index 0,
    // with the old file kept under another name.
    for (const char* text : {"{ not json", "null", R"({"LevelIndex": "seven"})"}) {
        WritePlayerFile(text);
        Fresh();
        log.Clear();
        Start();
        ASSERT_TRUE(RunStartUp()) << text;
        auto& levels = Resolve<::Core::Levels::GameLevelsManager>();
        EXPECT_EQ(levels.CurrentLevelIndex(), 0) << text;
        EXPECT_TRUE(log.Contains("Player", Engine::LogType::Warning)) << text;
        bool setAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "FileData")) {
            // rfind with position 0 can match only at the very start, so this asks whether the
            // name begins with the prefix.
            setAside |= entry.path().filename().string().rfind("Player.json.corrupt-", 0) == 0;
        }
        EXPECT_TRUE(setAside) << text;
        Quit();
        // Removes the file set aside in this pass; the next text would otherwise pass on the
        // strength of it.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "FileData")) {
            if (entry.path().filename().string().rfind("Player.json.corrupt-", 0) == 0) {
                std::filesystem::remove(entry.path());
            }
        }
    }
    // The case of a missing file. If there is none to remove, the call just returns false.
    std::filesystem::remove(FileData("Player"));
    Fresh();
    Start();
    EXPECT_TRUE(RunStartUp());
}

TEST_F(GameBootstrapTest, TheHeroRecordsAreWrittenWhenTheApplicationShutsDown) {
    Start();
    ASSERT_TRUE(RunStartUp());
    const std::filesystem::path heroes = dataFolder / "FileData" / "Characters";
    // Lets the writes queued during start-up finish first. One landing after the folder is emptied
    // would be counted as written by the shutdown.
    Engine::BackgroundFileWriter::WaitUntilIdle();
    std::filesystem::remove_all(heroes);
    // Put back because the directory iterator below throws if the folder does not exist.
    std::filesystem::create_directories(heroes);
    Quit();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(heroes)) {
        files += entry.path().extension() == ".json" ? 1 : 0;
    }
    // One file for each of the game's five heroes.
    EXPECT_EQ(files, 5);
}

TEST_F(GameBootstrapTest, AStepThatThrowsEndsTheStartUpAndAsksTheApplicationToQuit) {
    // Without a data folder the data step cannot read the saves.
    Engine::Application::SetPersistentDataPath({});
    Start();
    ASSERT_NE(Bootstrap(), nullptr);
    ASSERT_TRUE(runtime->RunUntil([this] { return !Bootstrap()->Failure().empty(); }, 5));
    // The failure text has to carry the cause, not merely the fact that a step stopped.
    EXPECT_NE(Bootstrap()->Failure().find("no data folder is chosen"), std::string::npos)
        << Bootstrap()->Failure();
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // A stopped start-up must not pass for a finished one, although neither has any step left to
    // run.
    EXPECT_FALSE(Bootstrap()->IsFinished());
    EXPECT_TRUE(log.Contains("The start-up stopped: ", Engine::LogType::Error));
}

} // namespace
