/*
 * Checks the settings service inside a started game: toggles raised as UI events have to reach its
 * fields, the player file on disk, the haptics switch and the mute flags of the sound manager.
 * Expectations about saving re-read the file, so they prove a write and not just a change in
 * memory.
 */
#include "game/shell/settings/SettingsService.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Json.h"
#include "framework/ui/CoreUiEvents.h"
#include "game/shell/sound/SoundManager.h"
#include "game/support/ShellTest.h"

#include <fstream>

using Orvelle::Core::Ui::CoreUiEvents;
using Orvelle::Core::Ui::SettingsType;
using Orvelle::Testing::ShellTest;

namespace {

class SettingsServiceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The service and the sound manager are looked up after start-up has run, so each test
        // begins from a fully started game.
        Start();
        ASSERT_TRUE(RunStartUp());
    }
    // Parses the file anew on each call and keeps no cache, so a check made right after a toggle
    // fails if the save were delayed.
    Engine::Json::Value Settings() const {
        std::ifstream in(FileData("Player"));
        return Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(in), {}))["Settings"];
    }
    Core::Settings::SettingsService& Service() const { return Resolve<Core::Settings::SettingsService>(); }
};

TEST_F(SettingsServiceTest, EveryToggleIsWrittenAtOnce) {
    CoreUiEvents::ChangeSettingsState(SettingsType::Music, false);
    EXPECT_FALSE(Service().Music);
    EXPECT_EQ(Settings()["Music"], false);
    CoreUiEvents::ChangeSettingsState(SettingsType::Sound, false);
    EXPECT_EQ(Settings()["Sound"], false);
    // Vibration is switched on first and then off, so the haptics flag is seen to follow the
    // setting in both directions.
    CoreUiEvents::ChangeSettingsState(SettingsType::Vibro, true);
    EXPECT_EQ(Settings()["Vibro"], true);
    EXPECT_TRUE(Engine::Haptics::IsEnabled());
    CoreUiEvents::ChangeSettingsState(SettingsType::Vibro, false);
    EXPECT_FALSE(Engine::Haptics::IsEnabled());
}

TEST_F(SettingsServiceTest, AnUnknownSettingIsReportedAndTheRecordStillWritten) {
    // With the file removed, its existence afterwards can only come from the call below.
    std::filesystem::remove(FileData("Player"));
    // Calls the handler directly with a number outside the known settings. The error is logged,
    // the known values stay as they were and the save still happens.
    Service().OnSettingsChanged(static_cast<SettingsType>(5), true);
    EXPECT_TRUE(log.Has("OrvelleLog Error Settings exception : parameter : 5"));
    EXPECT_TRUE(std::filesystem::exists(FileData("Player")));
    EXPECT_EQ(Settings()["Music"], true);
}

TEST_F(SettingsServiceTest, UpdateVersionShiftsTheVersions) {
    Service().Version = "1.0";
    Engine::Application::SetVersion("1.1");
    // The old Version has to move to PreviousVersion before the application's version replaces it:
    // 1.0 and 1.1 become previous 1.0, current 1.1. In the reverse order both would read 1.1.
    Service().UpdateVersion();
    EXPECT_EQ(Service().PreviousVersion, "1.0");
    EXPECT_EQ(Service().Version, "1.1");
    EXPECT_EQ(Settings()["PreviousVersion"], "1.0");
    EXPECT_EQ(Settings()["Version"], "1.1");
}

TEST_F(SettingsServiceTest, TheSoundManagerMutesItsSourcesByTheSettings) {
    Sound::SoundManager* sound = Tools::Singleton<Sound::SoundManager>::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->BackgroundSource()->Mute());
    EXPECT_FALSE(sound->RandomPitchSource()->Mute());

    // Sound covers the pitch sources and the effect sources, while the background source answers
    // to Music alone; the check after the loop guards that split.
    CoreUiEvents::ChangeSettingsState(SettingsType::Sound, false);
    EXPECT_TRUE(sound->IncrementPitchSource()->Mute());
    EXPECT_TRUE(sound->RandomPitchSource()->Mute());
    for (const auto& source : sound->EffectSources()) {
        EXPECT_TRUE(source->Mute());
    }
    EXPECT_FALSE(sound->BackgroundSource()->Mute());

    CoreUiEvents::ChangeSettingsState(SettingsType::Music, false);
    EXPECT_TRUE(sound->BackgroundSource()->Mute());
    CoreUiEvents::ChangeSettingsState(SettingsType::Vibro, false); // vibration: nothing for sound

    // Init applies the saved switches again.
    Service().Sound = true;
    // The field was set directly, without an event, so the sources change only through Init. Music
    // is still off from before, which is why the background source stays muted.
    sound->Init();
    EXPECT_FALSE(sound->RandomPitchSource()->Mute());
    EXPECT_TRUE(sound->BackgroundSource()->Mute());
}

} // namespace
