/*
 * Plays one continuous journey through menu, stage, fight and back, checking at each stop that
 * buying a hero has carried over. The scout's ID and model name link the phases: a press in the
 * tab makes the purchase, SwitchCharacterService reports the selection, the hero's JSON file must
 * agree, and the model under the player object must follow. Each phase starts from the state the
 * one before left, so what later steps depend on is mostly checked with ASSERT, which ends the
 * test. Scene and panel changes are awaited by running the game until a condition holds, up to a
 * limit.
 */
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/PublisherSdk.h"
#include "engine/services/SdkStandInConfig.h"
#include "engine/storage/BackgroundFileWriter.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/ButtonControllerBase.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/skins/CharacterSkinModelView.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/heroes/SoloThread.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/scenes/SceneLoader.h"
#include "game/shell/scenes/ScenesSwitcher.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/heroes/HeroesTab.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/UpgradeMenuPanel.h"
#include "game/ui/tabs/ScreenTab.h"
#include "game/ui/tabs/TabButton.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

/// The heroes tab of the menu over the authored roster, driven as a player would: the footer's
/// heroes button, a hero's slot, the buy button, then the stage, the fight and the next stage.
class HeroesTabFlowTest : public Orvelle::Testing::GameFlowTest {
protected:
    // Identifies the worn skin by the name of the object carrying the skin view. Without a view
    // the result is empty, so a comparison with a model name fails instead of dereferencing null.
    static std::string ModelOf(const Engine::Component& fighter) {
        auto* model =
            fighter.GetGameObject()->GetComponentInChildren<Core::Heroes::CharacterSkinModelView>(true);
        return model != nullptr ? model->GetGameObject()->Name() : std::string();
    }
    // Reads the disk afresh on each call, so pending background writes must be finished before
    // calling it.
    Engine::Json::Value ReadHeroFile(const std::string& heroKey) const {
        std::ifstream file(
            FileData(std::string(Core::Heroes::CharactersSaveService::CharactersInfoKey) + heroKey));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return Engine::Json::Parse(text);
    }
};

TEST_F(HeroesTabFlowTest, AHeroBoughtAndSelectedInTheTabIsSavedAndTakesThePlatformUntilTheNextLevel) {
    // An ofstream does not create missing folders; without this the player record below would
    // silently not be written.
    std::filesystem::create_directories(dataFolder / "FileData");
    // The temporary stream closes at the end of the statement, so the record is complete on disk
    // before the game starts.
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 0, "Money": 300})";
    Fresh();
    // Every interstitial is there and closes at once.
    Engine::SdkStandInConfig sdk;
    sdk.InitializeAfterFrames = 0;
    sdk.AdDurationMs = 0;
    sdk.Interstitial[Engine::SdkStandInConfig::AnyPlacement] = {};
    Engine::PublisherSdk::UseStandInConfig(sdk);
    Start();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil(
        [this] { return PanelInited("GameEquipment") && PanelInited("UpgradeMenu"); }, 240));
    auto* menu = FindInScene<UI::Panels::UpgradeMenuPanel>("UpgradeMenu");
    ASSERT_NE(menu, nullptr);
    auto* stageHero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(stageHero, nullptr);
    // This baseline makes the later ScoutModel check proof of a change.
    EXPECT_EQ(ModelOf(*stageHero), "WardenModel");

    // The footer's heroes button opens the tab on the selected hero.
    UI::Tabs::TabButton* heroesButton = nullptr;
    // Matching by type keeps the test independent of the order of the footer's buttons; if none
    // matches, the pointer stays null and the assert below stops the test.
    for (UI::Tabs::TabButton* button : menu->Tabs()->Buttons()) {
        if (dynamic_cast<UI::Tabs::CharactersTabButton*>(button) != nullptr) {
            heroesButton = button;
        }
    }
    ASSERT_NE(heroesButton, nullptr);
    heroesButton->GetGameObject()->GetComponentInChildren<Engine::Button>()->Press();
    auto* tab = FindInScene<UI::Heroes::HeroesTab>("UpgradeMenu");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetGameObject()->ActiveInHierarchy());
    auto& heroes = Resolve<Core::Heroes::SwitchCharacterService>();
    // Taken by value, so the ID, price and file name stay at hand for comparisons after the scene
    // changes.
    const Core::Heroes::CharacterInformationContainer scout = heroes.CharacterInformationContainers()[1];
    ASSERT_EQ(scout.SkinCharacter, "ScoutModel");
    ASSERT_LE(scout.CharacterContextInfo.Price, 300);

    // The scout's slot, after the interstitial, then its buy button.
    UI::Heroes::HeroButton* slot = tab->ButtonsManager()->HeroButtons()[1].Get();
    ASSERT_EQ(slot->PriceState(), UI::Stats::ButtonPriceState::Money);
    slot->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>()->Press();
    // The one buy button serves whichever hero its container holds. Pressing before the ID matches
    // would act on another hero.
    ASSERT_TRUE(runtime->RunUntil([&] { return tab->BuyButton()->Container().ID == scout.ID; }, 120));
    ASSERT_EQ(tab->BuyButton()->State(), UI::Stats::ButtonPriceState::Money);
    runtime->RunFrames(1);
    tab->BuyButton()->GetComponent<Orvelle::Core::Ui::ButtonControllerBase>()->Press();
    // No frame runs between the press and these checks, so payment, selection and slot state must
    // all change within the press itself. A price of 120, for example, would have to leave 180.
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), 300 - scout.CharacterContextInfo.Price);
    EXPECT_EQ(heroes.SelectedCharacter().ID, scout.ID);
    EXPECT_EQ(tab->ButtonsManager()->HeroButtons()[1].Get()->PriceState(),
              UI::Stats::ButtonPriceState::Opened);

    // The hero's file says so once its write is done: each frame starts after the writer has
    // finished what it was given.
    Core::Heroes::SoloThread& queue = heroes.SaveService()->Queue();
    // The queue may already be idle, in which case waiting for the event alone could go on
    // forever.
    bool idle = !queue.IsBusy();
    Engine::Subscription untilIdle = queue.BecameIdle().Subscribe([&idle] { idle = true; });
    while (!idle) {
        Engine::BackgroundFileWriter::WaitUntilIdle();
        runtime->Tick();
    }
    // The last tick may have handed the writer more work, so it is drained once more before the
    // files are read.
    Engine::BackgroundFileWriter::WaitUntilIdle();
    const Engine::Json::Value saved = ReadHeroFile(scout.NameContainer);
    EXPECT_EQ(saved["IsBought"], true);
    EXPECT_EQ(saved["IsSelected"], true);
    // Selecting the scout must also leave the first hero's file unselected, or two files would
    // both claim the selection.
    EXPECT_EQ(ReadHeroFile(heroes.CharacterInformationContainers()[0].NameContainer)["IsSelected"], false);

    // Back: the menu's interstitial, then the menu's home screen again.
    tab->GetTransform()->Find("Header/Back")->GetGameObject()->GetComponent<Engine::Button>()->Press();
    auto* home = FindInScene<UI::Tabs::HomeTab>("UpgradeMenu");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            return !tab->GetGameObject()->ActiveInHierarchy() && home->GetGameObject()->ActiveInHierarchy();
        },
        120));

    // The stage's hero wears the scout; it is the one selected when the timer ends the stage.
    runtime->RunFrames(2);
    // The player object found before the purchase is still the one on stage; only the model
    // beneath it has changed.
    EXPECT_EQ(ModelOf(*stageHero), "ScoutModel");
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    // Centres the stick again, so the push that started the stage does not keep steering the hero.
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    // The stage has to run out its timer first, hence a limit of 7200 against 120 for the menu
    // waits. The scene's name alone is not enough: the player and the panel used next must exist
    // too.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            return Core::Scenes::SceneLoader::NameActiveScene() == "BossFightScene" &&
                   FindInScene<Core::Entities::Player::BossFightingPlayer>("BossFightScene") != nullptr &&
                   PanelInited("BossFightUI");
        },
        60 * 120));
    auto* fighter = FindInScene<Core::Entities::Player::BossFightingPlayer>("BossFightScene");
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(Resolve<Core::Heroes::SwitchCharacterService>().SelectedCharacter().ID, scout.ID);

    // Home from the fight: the level's new stage puts the scout on the platform again.
    auto* hud = FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI");
    ASSERT_NE(hud, nullptr);
    hud->HomeButton()->Press();
    // The scene's name can match while the switch is still under way, so its end and the new
    // player are awaited as well.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            return Core::Scenes::SceneLoader::NameActiveScene() == "EquipmentStageScene" &&
                   !Resolve<Core::Scenes::ScenesSwitcher>().IsSwitching() &&
                   FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene") != nullptr;
        },
        600));
    // Looked up again because stageHero belongs to the stage that was left for the fight.
    EXPECT_EQ(ModelOf(*FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene")),
              "ScoutModel");
}

} // namespace
