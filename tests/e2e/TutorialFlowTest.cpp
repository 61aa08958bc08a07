/*
 * Plays the game inside the test process by queuing stick and pointer input and advancing the
 * runtime until a condition holds. The conditions passed to RunUntil do double duty: they inspect
 * the state and queue the next input. Hints are noted only while the overlay pointer is set, and
 * walking needs the hero pointer, so a test fills both once the scene is ready. Pictures go
 * through a backend created at the first request. One test follows a new player from the first
 * stage through a boss fight, the upgrades and a restart; the other begins from a planted save and
 * reaches the arena.
 */
#include "app/SdlBackendModule.h"
#include "engine/assets/Assets.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/ScreenCapture.h"
#include "engine/backend/SdlBackendOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRenderer.h"
#include "game/gameplay/entities/enemies/ArenaMonster.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/MoneySpawnPoint.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/tutorial/TutorialService.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/floating/DisappearingText.h"
#include "game/ui/floating/MessageParticleRenderer.h"
#include "game/ui/floating/MessageParticleSystem.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameEquipmentPanel.h"
#include "game/ui/panels/GameUIManager.h"
#include "game/ui/panels/UpgradeMenuPanel.h"
#include "game/ui/stats/StatUpgradeButton.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using UI::Tutorial::TutorialState;

/// A first-time player through both tutorials, with pictures of every hint and of the floating
/// texts, then a second start over the same data.
class TutorialFlowTest : public Orvelle::Testing::GameFlowTest {
protected:
    // Steers afresh on every frame from the hero's present position and ignores height. From (0,
    // 0) to (3, 4) the distance is 5 and the stick is set to (0.6, 0.8). The result is false if
    // the frames run out first. The optional condition can end the walk early, for example when a
    // coin is picked up before its point is reached.
    bool WalkTo(Vector3 target, float reach, const std::function<bool()>& done = {}, int maxFrames = 600) {
        return runtime->RunUntil(
            [&] {
                NoteHint();
                const Vector3 at = hero->GetTransform()->Position();
                Vector3 way{target.x - at.x, 0, target.z - at.z};
                if ((done && done()) || way.Magnitude() <= reach) {
                    // Centres the stick on arrival, so the hero does not walk on with the last
                    // direction.
                    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
                    return true;
                }
                way = way.Normalized();
                Engine::Input::Enqueue(Engine::JoystickAxis{{way.x, way.z}});
                return false;
            },
            maxFrames);
    }
    /// Keeps the order in which the stage's hints became current.
    void NoteHint() {
        // Null means that no stage overlay is being followed, as before the panel is found and
        // after the stage has ended.
        if (overlay == nullptr) {
            return;
        }
        const TutorialState* current = overlay->CurrentState();
        const char* name = current == overlay->DragState()             ? "drag"
                           : current == overlay->CollectMoneyState()   ? "money"
                           : current == overlay->CollectStatsState()   ? "items"
                           : current == overlay->PrepareForBossState() ? "prepare"
                                                                       : "";
        // Adds a name only when it differs from the last one: drag, drag, money becomes drag,
        // money. A hint that came back after another would be listed again, which the exact
        // comparison in the test would catch. States without a name are skipped.
        if (*name != '\0' && (hints.empty() || hints.back() != name)) {
            hints.emplace_back(name);
        }
    }
    // The condition never holds, so the full number of frames passes; RunUntil then gives false,
    // which is turned into true here.
    bool Run(int frames) {
        return !runtime->RunUntil(
            [&] {
                NoteHint();
                return false;
            },
            frames);
    }
    void Shot(const std::string& name) {
        // The first picture creates the backend and the frame loop, and later ones reuse them. A
        // failed ASSERT leaves this method only, not the test that called it.
        if (!backend) {
            Engine::SdlBackendOptions options;
            options.offscreen = true;
            options.audio = false;
            std::string error;
            backend = Orvelle::App::SdlBackendModule::Create(options, &error);
            ASSERT_TRUE(backend) << error;
            loop = std::make_unique<Engine::FrameLoop>(*runtime, *backend);
            // Both builders draw through the fixture's own renderer: the first fills the overlay's
            // draw list, the second the pictures of the canvases placed in the world.
            loop->SetOverlayBuilder([this](Engine::DrawList2D& draw) { ui.Draw(draw); });
            loop->SetPictureBuilder(
                [this](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });
        }
        const std::filesystem::path shots = std::filesystem::path(ORVELLE_TEST_BINARY_DIR) / "artefacts";
        std::filesystem::create_directories(shots);
        // The capture is requested before the step that draws it, so taking a picture also takes
        // one step of the loop. NoteHint is not called during that step.
        Engine::ScreenCapture::CaptureScreenshot(shots / ("tutorial-" + name + ".png"));
        loop->Step(1.0 / 60.0);
        EXPECT_TRUE(loop->FailedScreenshots().empty());
    }
    // The assets come from the container, so the libraries can be loaded only after the game has
    // started.
    void StartWithLooks() {
        Start();
        const auto& assets = Resolve<Engine::Assets>();
        Engine::SpriteLibrary::Load(assets);
        Engine::TextureLibrary::Load(assets);
    }
    // The loop is built on both the runtime and the backend, so it goes first. The backend is kept
    // until the game has been torn down. The two libraries are static and would otherwise carry
    // their content into the next test.
    void TearDown() override {
        loop.reset();
        GameFlowTest::TearDown();
        backend.reset();
        Engine::SpriteLibrary::Clear();
        Engine::TextureLibrary::Clear();
    }

    // Borrowed pointers to objects of the loaded scenes. They must not be used once their scene
    // has gone.
    Core::Entities::Player::EquippingPlayer* hero = nullptr;
    UI::Tutorial::GamePlay::TutorialUI* overlay = nullptr;
    std::vector<std::string> hints;
    std::unique_ptr<Engine::IBackend> backend;
    std::unique_ptr<Engine::FrameLoop> loop;
    Engine::UiRenderer ui;
};

// The phases build on one another: the coins pay for the item, the stage leads to the fight, and
// the ended fight makes way for the upgrades. Hence the many ASSERTs, which stop the test where
// the chain breaks.
TEST_F(TutorialFlowTest, AFirstTimePlayerIsGuidedThroughTheFirstStageAndTheSecondLevelsUpgrades) {
    StartWithLooks();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil(
        [this] { return PanelInited("GameEquipment") && PanelInited("UpgradeMenu"); }, 240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    auto* hud = FindInScene<UI::Panels::GameEquipmentPanel>("GameEquipment");
    hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_TRUE(stage != nullptr && hud != nullptr && hero != nullptr);
    overlay = hud->TutorialUI();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetGameObject()->ActiveInHierarchy());
    // Gives the first hint time to appear, and lets NoteHint record it before the stick is
    // touched.
    Run(30);
    Shot("1-drag");

    // The stick starts the stage and the money hint counts down the coins still missing.
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 1}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    Run(3);
    auto* platform =
        stage->GetGameObject()->GetComponentInChildren<Core::Environment::DefaultEquippingPlatform>();
    ASSERT_NE(platform, nullptr);
    auto* money = hero->ResourcesBackpack();
    bool shotMoney = false;
    int rounds = 0;
    // At most 12 passes over the spawn points, so a stage that yields too little money ends in the
    // failed check below instead of an endless loop.
    while (money->MoneyCount() < Core::Tutorial::TutorialService::RequireResources && rounds++ < 12) {
        for (const auto* point : platform->MoneySpawnPoints()->SpawnPoints()) {
            // The target may be reached in the middle of a pass, and the remaining points are then
            // left alone.
            if (money->MoneyCount() >= Core::Tutorial::TutorialService::RequireResources) {
                break;
            }
            if (!point->IsSpawnedMoney()) {
                continue;
            }
            // The walk ends as soon as the count rises above this value or the hero is within 0.2
            // of the point.
            const int before = money->MoneyCount();
            ASSERT_TRUE(WalkTo(point->GetTransform()->Position(), 0.2f,
                               [&] { return money->MoneyCount() > before; }));
            // Waits for at least 10, so that the picture shows a countdown already under way, and
            // takes it once.
            if (!shotMoney && money->MoneyCount() >= 10) {
                Shot("2-collect-money");
                shotMoney = true;
            }
        }
    }
    ASSERT_GE(money->MoneyCount(), Core::Tutorial::TutorialService::RequireResources);
    Run(90);
    Shot("3-collect-items");

    // The cheapest open pedestal: its sale floats the item's stats over the hero.
    Core::Environment::EquipmentItemPedestal* pedestal = nullptr;
    for (auto* candidate : platform->EquipmentItemPedestals()) {
        // Reward pedestals are left out. The strict comparison keeps the first of equal prices:
        // with 30, 20 and 20 the second pedestal is chosen.
        if (candidate->IsOpen() && !candidate->IsRewardPedestal() &&
            (pedestal == nullptr || candidate->Price() < pedestal->Price())) {
            pedestal = candidate;
        }
    }
    ASSERT_NE(pedestal, nullptr);
    auto* stageText = FindInScene<UI::Floating::DisappearingText>("EquipmentStageScene");
    ASSERT_NE(stageText, nullptr);
    ASSERT_TRUE(WalkTo(pedestal->ActiveBuyPoint()->GetTransform()->Position(), 0.3f));
    // The hero stays at the buy point until the sale goes through. NoteHint has to be called here
    // because this wait bypasses Run and WalkTo.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            NoteHint();
            return pedestal->IsSold();
        },
        900));
    // A short wait, so that the text has appeared but has not yet faded below the opacity checked
    // next.
    Run(4);
    EXPECT_FALSE(stageText->TextView()->GetText().empty()) << "the item's stats float up";
    EXPECT_GT(stageText->Group()->Alpha(), 0.5f);
    Shot("4-bought-item-stats");
    Run(75);
    Shot("5-prepare");
    // An exact match: each hint came once, in this order, and none returned.
    EXPECT_EQ(hints, (std::vector<std::string>{"drag", "money", "items", "prepare"}));

    // The stage runs out into the boss fight, where every hit floats its damage.
    Core::Bootstrap::FightSceneBootstrap* fight = nullptr;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // The lookup waits until the scene has settled. The bootstrapper alone is not enough
            // either, since its battle may still be missing at that moment.
            fight = Settled("BossFightScene")
                        ? FindInScene<Core::Bootstrap::BossFightSceneBootstrapper>("BossFightScene")
                        : nullptr;
            return fight != nullptr && fight->Battle() != nullptr;
        },
        60 * 150));
    // The overlay belonged to the stage now left. With null here, the later calls to Run no longer
    // look at it.
    overlay = nullptr;
    auto* fightHud = FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI");
    auto* fightText = FindInScene<UI::Floating::DisappearingText>("BossFightScene");
    ASSERT_TRUE(fightHud != nullptr && fightText != nullptr);
    const Engine::Rect area = Engine::RectTransform::Of(fightHud->ClickArea())->GetScreenRect();
    // Halfway across and three tenths of the way down: an area of 100 by 200 at the origin is
    // tapped at (50, 60).
    const Engine::Vector2 tapPoint{area.x + area.width * 0.5f, area.y + area.height * 0.3f};
    bool pressed = false;
    bool shotDamage = false;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // A tap is spread over two calls, pressed in one and released in the next. The release
            // is tested first, so a press is not repeated while one is still held. A new press
            // waits until the scale is sliding and its value is less than 0.5 away from zero.
            if (pressed) {
                Engine::Input::Enqueue(Engine::PointerUp{tapPoint});
                pressed = false;
            } else if (fightHud->ImpactScale()->IsSliding() &&
                       std::fabs(fightHud->ImpactScale()->T()) < 0.5f) {
                Engine::Input::Enqueue(Engine::PointerDown{tapPoint});
                pressed = true;
            }
            // Checks and photographs the first damage text that is clearly visible. The conversion
            // throws if the text does not begin with a number.
            if (!shotDamage && fightText->Group()->Alpha() > 0.6f) {
                EXPECT_EQ(fightText->TextView()->GetColor(), Engine::Color(1, 0, 0, 1));
                EXPECT_GT(std::stoi(fightText->TextView()->GetText()), 0);
                Shot("6-fight-damage");
                shotDamage = true;
            }
            // The fight counts as over once a result panel has been shown, whichever one it is.
            return fight->FinishHandler() != nullptr && !fight->FinishHandler()->ShownPanel().empty();
        },
        60 * 180));
    EXPECT_TRUE(shotDamage);
    auto& tutorial = Resolve<Core::Tutorial::TutorialService>();
    EXPECT_FALSE(tutorial.NeedShowEquipmentTutorial()) << "the first fight has ended";

    // The second level: the menu lifts one stat button after another.
    Resolve<Core::Meta::Wallet>().AddMoney(100000);
    Resolve<Core::Levels::GameLevelsManager>().LoadNextLevel();
    UI::Panels::UpgradeMenuPanel* menu = nullptr;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // Looked up again on every frame, because loading a level replaces the panels. Index 1
            // is the second level, which keeps the wait from ending on the old one.
            menu = Settled("EquipmentStageScene") && PanelInited("UpgradeMenu")
                       ? FindInScene<UI::Panels::UpgradeMenuPanel>("UpgradeMenu")
                       : nullptr;
            return menu != nullptr && Resolve<Core::Levels::GameLevelsManager>().CurrentLevelIndex() == 1;
        },
        600));
    Run(2);
    Resolve<UI::Panels::GameUIManager>().HidePanel("RateUs"); // the second level also asks for a rating
    auto* upgrades = menu->TutorialUI();
    ASSERT_NE(upgrades, nullptr);
    ASSERT_TRUE(upgrades->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(menu->PlayText()->GetGameObject()->ActiveSelf()) << "the call to play waits";
    const auto& buttons = menu->UpgradesHUD()->StatButtons();
    ASSERT_GE(buttons.size(), 3u);
    // The overlay moves on with each click, so the buttons have to be pressed in order and the
    // current index equals the step. The 40 frames let it settle on the next button before the
    // checks.
    for (int step = 0; step < 3; ++step) {
        Run(40);
        EXPECT_EQ(upgrades->ButtonsState()->CurrentButtonIndex(), step);
        EXPECT_EQ(upgrades->ButtonsState()->CurrentButton()->Order(), 20);
        EXPECT_NEAR(upgrades->Background()->GetColor().a, 0.92f, 1e-4f);
        Shot("7-upgrade-" + std::to_string(step + 1));
        // Calls the handler directly instead of sending a pointer event. The money added above
        // pays for the upgrades.
        buttons[static_cast<size_t>(step)]->ClickHandle();
    }
    ASSERT_TRUE(runtime->RunUntil([&] { return !upgrades->GetGameObject()->ActiveInHierarchy(); }, 120));
    EXPECT_TRUE(menu->PlayText()->GetGameObject()->ActiveSelf()) << "the call to play comes back";
    Shot("8-upgrades-done");

    // A second start shows neither tutorial.
    loop.reset();
    // The loop was dropped just before because it is tied to the runtime being restarted. Shot
    // creates a loop only together with the backend, so no picture is taken from here on.
    Restart();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil(
        [this] { return PanelInited("GameEquipment") && PanelInited("UpgradeMenu"); }, 240));
    auto* secondHud = FindInScene<UI::Panels::GameEquipmentPanel>("GameEquipment");
    auto* secondMenu = FindInScene<UI::Panels::UpgradeMenuPanel>("UpgradeMenu");
    ASSERT_TRUE(secondHud != nullptr && secondMenu != nullptr);
    Run(30);
    // With the same data folder, the finished tutorials must be remembered from the saves.
    EXPECT_FALSE(secondHud->TutorialUI()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(secondMenu->TutorialUI()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(secondMenu->PlayText()->GetGameObject()->ActiveSelf());
}

TEST_F(TutorialFlowTest, ArenaMonstersFloatTheirDamageAsParticleGlyphs) {
    // The save is planted before the game starts, so that it is read at start-up. Index 2 makes
    // this run continue into the arena instead of the boss fight.
    std::filesystem::create_directories(dataFolder / "FileData");
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 2, "FirstEnter": false})";
    Fresh();
    StartWithLooks();
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 1}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return Settled("ArenaFightScene"); }, 60 * 150));

    // The hero takes no hits here, so it lives to strike the monsters it walks into.
    struct Immortal {
        // The flag is static and would outlive the test. Setting it in a constructor and clearing
        // it in the destructor restores it even when an ASSERT leaves the test early.
        Immortal() { Core::Entities::Player::PlayerMetaService::IsImmortal = true; }
        ~Immortal() { Core::Entities::Player::PlayerMetaService::IsImmortal = false; }
    } immortal;
    auto& messages = Resolve<UI::Floating::MessageParticleSystem>();
    auto* arenaHero = FindInScene<Core::Entities::Player::ArenaFightingPlayer>("ArenaFightScene");
    ASSERT_NE(arenaHero, nullptr);
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // Searched anew on every frame, since a monster found earlier may have been defeated.
            auto* monster = FindInScene<Core::Entities::Enemies::ArenaMonster>("ArenaFightScene");
            if (monster != nullptr) {
                const Vector3 at = arenaHero->GetTransform()->Position();
                const Vector3 to = monster->GetTransform()->Position();
                Vector3 way{to.x - at.x, 0, to.z - at.z};
                // Walks at full tilt while more than 0.8 away and stands still within that
                // distance. It also avoids normalising a vector of almost no length.
                way = way.Magnitude() > 0.8f ? way.Normalized() : Vector3::Zero();
                Engine::Input::Enqueue(Engine::JoystickAxis{{way.x, way.z}});
            }
            return messages.System()->ParticleCount() > 0;
        },
        60 * 30));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    // A particle carries its text in packed form; Unpack turns the last one back into characters
    // with the help of the symbol texture.
    const std::string number = UI::Floating::MessageParticleRenderer::Unpack(
        messages.System()->Particles().back(), messages.Symbols()->SymbolsTexture());
    EXPECT_GT(std::stoi(number), 0);
    runtime->RunFrames(6);
    Shot("9-arena-particle-damage");
}

} // namespace
