/*
 * Drives a toggle button that stores a boolean setting, swaps its sprite and announces the change.
 * The fixture redirects the process-wide data path to a temp directory and subscribes to the
 * settings event. Inside that handler it copies the event's arguments, the stored string and the
 * sprite name into three parallel lists. Comparing the lists afterwards proves the order of
 * effects, because a store or sprite updated after the event would leave the old value in them.
 */
#include "framework/ui/buttons/SettingsButton.h"

#include "engine/core/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiTesting.h"
#include "framework/data/Data.h"
#include "framework/ui/CoreUiEvents.h"
#include "support/TempDir.h"
#include "support/UiTestHelpers.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace Orvelle::Core::Ui;
using Orvelle::Testing::TempDir;

namespace {

class SettingsButtonTest : public Orvelle::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        _savedPath = Engine::Application::PersistentDataPath();
        Engine::Application::SetPersistentDataPath(dir.Path());
        Engine::Prefs::Reset();
        _subscription = CoreUiEvents::OnSettingsChanged.Subscribe([this](SettingsType setting, bool state) {
            // Announced after the store and the look have changed.
            const int number = static_cast<int>(setting);
            changes.push_back({number, state});
            storedAtEvent.push_back(Engine::Prefs::GetString("Setting_" + std::to_string(number)));
            spriteAtEvent.push_back(image ? image->GetSprite().name : "");
        });
    }
    void TearDown() override {
        // The handler captures this, so it is unsubscribed before the rest of the fixture is taken
        // down.
        _subscription.Reset();
        UiTest::TearDown();
        Engine::Prefs::Reset();
        Engine::Application::SetPersistentDataPath(_savedPath);
    }

    SettingsButton* MakeButton() {
        Engine::Canvas* canvas = MakeCanvas();
        // The image and the button share one object, so the sprite the button sets can be read
        // back through this pointer.
        image = MakeImage("Toggle", T(canvas), 0, 0, 100, 100);
        return image->GetGameObject()->AddComponent<SettingsButton>();
    }

    TempDir dir;
    Engine::Image* image = nullptr;
    std::vector<std::pair<int, bool>> changes;
    std::vector<std::string> storedAtEvent;
    std::vector<std::string> spriteAtEvent;

private:
    std::filesystem::path _savedPath;
    Engine::Subscription _subscription;
};

} // namespace

TEST_F(SettingsButtonTest, EachClickFlipsTheStoreTheLookAndTheEventInThatOrder) {
    SettingsButton* button = MakeButton();
    button->SetStateSprites({"sound_on", {64, 64}}, {"sound_off", {64, 64}});
    button->Init(SettingsType::Music, true);
    EXPECT_EQ(button->Key(), "Setting_1");
    EXPECT_TRUE(button->SettingState());
    Tick();
    ASSERT_TRUE(Engine::UiTesting::Tap("Canvas/Toggle").ok);
    Tick();
    EXPECT_FALSE(button->SettingState());
    button->Press();
    EXPECT_TRUE(button->SettingState()) << "two clicks return to the first state";

    // Three entries: Init(true) announces as well, then the tap gives false and Press gives true.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {1, true}}));
    EXPECT_EQ(storedAtEvent, (std::vector<std::string>{"true", "false", "true"}));
    EXPECT_EQ(spriteAtEvent, (std::vector<std::string>{"sound_on", "sound_off", "sound_on"}));
    button->SetState(false);
    EXPECT_EQ(Engine::Prefs::GetString("Setting_1"), "false");
    EXPECT_EQ(image->GetSprite().name, "sound_off");
}

TEST_F(SettingsButtonTest, TogglesSurviveARestartOfTheApp) {
    SettingsButton* button = MakeButton();
    button->Init(SettingsType::Vibro, true);
    button->Press();
    runtime->NotifyQuit();
    runtime.reset();
    // With memory emptied, the value can come only from the files under dir.
    Engine::Prefs::Reset(); // a new process knows only what reached the disk

    runtime = std::make_unique<Engine::Runtime>();
    // Presence is checked first because a setting that was never stored also reads false, so false
    // alone would not show that the press survived.
    EXPECT_TRUE(Engine::Prefs::Has("Setting_2"));
    EXPECT_FALSE(Data::Get<bool>("Setting_2"));
}

TEST_F(SettingsButtonTest, WithoutBothSpritesTheLookStaysButTheSettingIsStoredAndAnnounced) {
    SettingsButton* button = MakeButton();
    // One sprite is given and the other left empty; a lone sprite is not applied either, so the
    // image ends without one.
    button->SetStateSprites({"on", {64, 64}}, {});
    button->Init(SettingsType::Sound, false);
    EXPECT_TRUE(log.Has("No available one of state sprites OnStateSprite on, OffStateSprite null"));
    button->Press();
    // Two changes, Init and Press, give the two warnings.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2) << "a warning on every change";
    EXPECT_FALSE(image->HasSprite());
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {0, true}}));
    EXPECT_EQ(Engine::Prefs::GetString("Setting_0"), "true");
}

TEST_F(SettingsButtonTest, ASettingNeverStoredReadsFalseWithAWarning) {
    SettingsButton* button = MakeButton();
    // Init has not run, so the key is built from -1.
    EXPECT_FALSE(button->SettingState());
    EXPECT_TRUE(log.Contains("No exist data with key Setting_-1", Engine::LogType::Warning));
}
