/*
 * Plays one long scenario through the booted shell: both sound switches are turned off in the
 * settings panel, the shell is restarted over the same data, and the debug console then jumps
 * between levels to reach the rate-us panel twice. Steps act either by calling Press() on a
 * panel's button or by queueing input events that the next Tick() handles, and then poll until
 * scenes and panels reach the wanted state. The SDK's request list, the last opened URL and the
 * developer keys are global and carry over between steps, so the checks of the second rating build
 * on the first.
 */
#include "engine/backend/DeveloperKeys.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/storage/Json.h"
#include "engine/ui/Gui.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tools/Singleton.h"
#include "game/support/ShellTest.h"
#include "game/ui/panels/GameScenes.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/RateUsPanel.h"
#include "game/ui/panels/SettingsPanel.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

using Orvelle::Testing::ShellTest;
using UI::Panels::GameScenes;

namespace {

/// The settings, the debug console and the rate-us panel, played through the whole shell.
class SettingsDebugRateUsFlowTest : public ShellTest {
protected:
    // The developer keys and the immortality flag are static state that would outlive this
    // fixture, so they are put back before the base class takes the shell down.
    void TearDown() override {
        Engine::DeveloperKeys::Reset();
        Core::Entities::Player::PlayerMetaService::IsImmortal = false;
        ShellTest::TearDown();
    }

    // Looks at the scene's root objects alone, so a component on a child is not found. Null means
    // either that the scene is absent or that no root carries T, which lets callers poll this
    // while a panel is still loading.
    template <class T>
    static T* FindPanel(const char* sceneName) {
        Engine::Scene* scene = Engine::SceneManager::Get().GetSceneByName(sceneName);
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // The panel pointer is a throwaway output; the answer is just whether the manager has an
    // active panel under that name.
    bool PanelInited(const std::string& name) const {
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        return Resolve<UI::Panels::GameUIManager>().TryGetActivePanel(name, panel);
    }
    // The menu counts as shown once the start-up scene is gone as well, so a menu still behind the
    // loading panel does not pass.
    bool MenuShown() const {
        return Engine::SceneManager::Get().GetSceneByName("BootstrapUI") == nullptr &&
               PanelInited("UpgradeMenu");
    }
    // Takes a zero-based index. A console jump goes from one stage scene to another of the same
    // name, so the name alone would already hold before the switch; the switcher and the level
    // index tell arrival from departure.
    bool Settled(int levelIndex) const {
        return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
               !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching() &&
               Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex() == levelIndex;
    }
    // Reads the file again on every call, so the checks see what reached the disk rather than what
    // the service holds in memory.
    Engine::Json::Value PlayerSettings() const {
        std::ifstream file(FileData("Player"));
        std::stringstream text;
        text << file.rdbuf();
        return Engine::Json::Value::parse(text.str(), nullptr, false)["Settings"];
    }
    static Sound::SoundManager& Sounds() { return *Tools::Singleton<Sound::SoundManager>::Instance(); }

    /// Presses a control of the console, as a finger does.
    void PressConsole(Engine::GuiControl::Kind kind, const std::string& text) {
        // Matches kind and exact text against the last reported controls, so a frame must have run
        // with the console open before this is called. The first match is pressed and the search
        // ends.
        for (const Engine::GuiControl& control : Engine::Gui::LastControls()) {
            if (control.kind == kind && control.text == text) {
                // Press and release are queued at the same point before a single tick, so the
                // console gets a whole click.
                Engine::Input::Enqueue(Engine::PointerDown{control.rect.Center()});
                Engine::Input::Enqueue(Engine::PointerUp{control.rect.Center()});
                runtime->Tick();
                return;
            }
        }
        // FAIL returns from this helper alone; the calling test goes on with the failure recorded.
        FAIL() << "the console shows no \"" << text << "\"";
    }
    // The level number is one-based while Settled takes an index, so a jump to 2 is followed by a
    // wait for Settled(1).
    void JumpWithTheConsole(int levelNumber) {
        Engine::DeveloperKeys::SetDebugConsoleOpen(true);
        // One frame has to pass with the console open before its controls can be searched.
        runtime->Tick();
        // The number field is found by its empty text, so it must hold nothing from an earlier
        // jump.
        PressConsole(Engine::GuiControl::Kind::TextField, "");
        for (char digit : std::to_string(levelNumber)) {
            // Relies on the digit key codes being consecutive: '2' - '0' is 2, which gives the
            // code two after Alpha0.
            auto key =
                static_cast<Engine::KeyCode>(static_cast<int>(Engine::KeyCode::Alpha0) + (digit - '0'));
            Engine::Input::Enqueue(Engine::KeyDown{key});
            Engine::Input::Enqueue(Engine::KeyUp{key});
        }
        // The typed digits are handled in this frame, before GO is pressed.
        runtime->Tick();
        PressConsole(Engine::GuiControl::Kind::Button, "GO");
        Engine::DeveloperKeys::SetDebugConsoleOpen(false);
    }
    /// Picks `stars`, then rates, on the rate-us panel the level opened.
    UI::Panels::RateUsPanel* RateWith(int stars) {
        UI::Panels::RateUsPanel* rateUs = nullptr;
        EXPECT_TRUE(runtime->RunUntil(
            [&] {
                rateUs = FindPanel<UI::Panels::RateUsPanel>(GameScenes::RateUs);
                return rateUs != nullptr && PanelInited(GameScenes::RateUs);
            },
            600));
        // ASSERT macros cannot be used in a function that returns a value, so a timeout is
        // reported by the EXPECT above and by null here, which the caller asserts on.
        if (rateUs == nullptr) {
            return nullptr;
        }
        runtime->RunSeconds(0.5);
        // Stars count from one and the list from zero: 5 stars press element 4. A value below 1
        // would wrap to a huge index.
        rateUs->Stars()[static_cast<size_t>(stars - 1)]->Press();
        EXPECT_EQ(rateUs->UserRate(), stars);
        EXPECT_TRUE(rateUs->RateButton()->GetGameObject()->ActiveInHierarchy());
        rateUs->RateButton()->Press();
        EXPECT_TRUE(runtime->RunUntil([&] { return !PanelInited(GameScenes::RateUs); }, 120));
        return rateUs;
    }
    int RatePopups() const {
        // Counts over the whole request list, so the result grows with every rating instead of
        // starting again.
        const auto& requests = Engine::PublisherSdk::Requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto& r) {
            return r.kind == Engine::SdkRequestKind::ShowRateAppPopup;
        }));
    }
};

} // namespace

TEST_F(SettingsDebugRateUsFlowTest, SwitchesKeptOverARestartALevelJumpAndBothRatings) {
    Start();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return MenuShown(); }, 240));
    auto& settings = Resolve<Core::Settings::SettingsService>();
    ASSERT_TRUE(settings.Music);
    ASSERT_TRUE(settings.Sound);

    // The menu's settings button opens the panel by its name; the game pauses while it is there.
    Resolve<UI::Panels::GameUIManager>().ShowUiPanel(GameScenes::Settings, false);
    UI::Panels::SettingsPanel* panel = nullptr;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            panel = FindPanel<UI::Panels::SettingsPanel>(GameScenes::Settings);
            return panel != nullptr && PanelInited(GameScenes::Settings);
        },
        120));
    EXPECT_FALSE(panel->SupportButton()->GetGameObject()->ActiveInHierarchy());
    // An unknown consent answer counts as not applicable, so the button is then expected to be
    // hidden.
    EXPECT_EQ(panel->WithdrawButton()->GetGameObject()->ActiveInHierarchy(),
              Engine::PublisherSdk::IsConsentApplicable().value_or(false));
    runtime->RunSeconds(0.5);

    panel->MusicButton()->Press();
    panel->SoundButton()->Press();
    EXPECT_FALSE(settings.Music);
    EXPECT_FALSE(settings.Sound);
    // No frame is run between the presses and these reads, so the presses themselves must write
    // the file.
    EXPECT_EQ(PlayerSettings()["Music"], false);
    EXPECT_EQ(PlayerSettings()["Sound"], false);
    ASSERT_NE(Sounds().BackgroundSource(), nullptr);
    EXPECT_TRUE(Sounds().BackgroundSource()->Mute());
    for (const auto& effect : Sounds().EffectSources()) {
        EXPECT_TRUE(effect->Mute());
    }

    panel->Close();
    ASSERT_TRUE(runtime->RunUntil(
        [&] { return Engine::SceneManager::Get().GetSceneByName(GameScenes::Settings) == nullptr; }, 120));

    // A restart keeps both switches off, and the mixer follows them from the start.
    Restart();
    ASSERT_TRUE(RunStartUp());
    // Resolved anew, because `settings` was taken from the shell that ran before the restart.
    EXPECT_FALSE(Resolve<Core::Settings::SettingsService>().Music);
    EXPECT_FALSE(Resolve<Core::Settings::SettingsService>().Sound);
    ASSERT_NE(Sounds().BackgroundSource(), nullptr);
    EXPECT_TRUE(Sounds().BackgroundSource()->Mute());
    ASSERT_TRUE(runtime->RunUntil([this] { return MenuShown(); }, 240));

    // The console jumps to the level that asks for a rating; a high rating opens the store page.
    ASSERT_EQ(Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex(), 0);
    JumpWithTheConsole(2);
    ASSERT_TRUE(runtime->RunUntil([this] { return Settled(1); }, 600));
    ASSERT_NE(RateWith(5), nullptr);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), UI::Panels::RateUsPanel::StorePage());
    EXPECT_EQ(RatePopups(), 1);

    // A low rating opens nothing and still hands over to the SDK's popup.
    Engine::Application::OpenURL("");
    Engine::PublisherSdk::SetRateAppPopupShown(false);
    // The first rating was given on index 1, so the wait for Settled(1) could pass at once on the
    // old state. Going to index 0 first makes it a new arrival.
    JumpWithTheConsole(1);
    ASSERT_TRUE(runtime->RunUntil([this] { return Settled(0); }, 600));
    JumpWithTheConsole(2);
    ASSERT_TRUE(runtime->RunUntil([this] { return Settled(1); }, 600));
    ASSERT_NE(RateWith(2), nullptr);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
    // The first rating's request is still in the list, so one more makes two.
    EXPECT_EQ(RatePopups(), 2);
}
