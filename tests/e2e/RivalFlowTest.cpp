/*
 * Plays level 2 against a computer-run rival, from the equipping stage through the fight to the
 * reward, once with a hero who should win and once with one who should lose. The test drives only
 * the hero's stick, stats and taps; what the rival does on the platform is watched through its
 * backpacks and the pedestals' sale events. The rival's stats and item count are kept from the
 * stage and compared with those of the fighter in the next scene. Two pictures are drawn on the
 * way by an offscreen backend, which the fixture owns together with its frame loop and must
 * release in order.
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
#include "engine/services/PublisherSdk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRenderer.h"
#include "game/gameplay/battle/BattleFinishHandlers.h"
#include "game/gameplay/boosters/BoostersProvider.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/shell/bootstrap/FightSceneBootstrappers.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/shell/levels/ModeBuilders.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/gauge/ImpactScale.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace {

// One duel. `name` becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores. `wins` selects the checks made after the fight and has no effect on the
// fight itself.
struct RivalCase {
    const char* name;
    /// The hero's stats when the stage starts.
    int damage;
    int health;
    bool wins;
};

/// Level 2, the first rival level: the rival equips on the hero's platform (coins, maybe a
/// booster, the pedestals it can afford), then fights the hero with what it bought.
class RivalFlowTest : public Orvelle::Testing::GameFlowTest, public ::testing::WithParamInterface<RivalCase> {
protected:
    /// Draws the next frame offscreen and keeps it as a test artefact.
    void Shot(const std::string& name) {
        // The backend and loop are made at the first shot and reused by later ones. They need a
        // runtime, so Shot can be called only after the game has been set up.
        if (!backend) {
            Engine::SdlBackendOptions options;
            options.offscreen = true;
            options.audio = false;
            std::string error;
            backend = Orvelle::App::SdlBackendModule::Create(options, &error);
            ASSERT_TRUE(backend) << error;
            loop = std::make_unique<Engine::FrameLoop>(*runtime, *backend);
            loop->SetOverlayBuilder([this](Engine::DrawList2D& overlay) { ui.Draw(overlay); });
            loop->SetPictureBuilder(
                [this](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });
        }
        const std::filesystem::path folder = std::filesystem::path(ORVELLE_TEST_BINARY_DIR) / "artefacts";
        std::filesystem::create_directories(folder);
        // The capture is requested first and the single step then draws the frame it takes. Asked
        // for after the step, it would have no frame to record before the check below.
        Engine::ScreenCapture::CaptureScreenshot(folder / ("rival-" + name + ".png"));
        loop->Step(1.0 / 60.0);
        EXPECT_TRUE(loop->FailedScreenshots().empty());
    }
    // The loop was built on both the runtime and the backend, so it goes first, then the base
    // class's teardown, and the backend last. The sprite and texture libraries are shared by the
    // whole process and are cleared so that the next test does not start with this one's pictures.
    void TearDown() override {
        loop.reset();
        GameFlowTest::TearDown();
        backend.reset();
        Engine::SpriteLibrary::Clear();
        Engine::TextureLibrary::Clear();
    }

    // Declared before the loop that refers to it: members are destroyed in reverse order, so the
    // loop would still go first without TearDown.
    std::unique_ptr<Engine::IBackend> backend;
    std::unique_ptr<Engine::FrameLoop> loop;
    Engine::UiRenderer ui;
};

TEST_P(RivalFlowTest, TheRivalEquipsOnTheHerosPlatformAndFightsWithWhatItBought) {
    const RivalCase duel = GetParam();
    std::filesystem::create_directories(dataFolder / "FileData");
    std::ofstream(FileData("Player")) << R"({"LevelIndex": 1})";
    Fresh();
    Start();
    const auto& assets = Resolve<Engine::Assets>();
    // The libraries are filled by hand because Shot draws real pictures of the scene.
    Engine::SpriteLibrary::Load(assets);
    Engine::TextureLibrary::Load(assets);
    ASSERT_TRUE(RunStartUp());
    ASSERT_TRUE(runtime->RunUntil([this] { return PanelInited("GameEquipment"); }, 240));
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    auto* hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(hero, nullptr);
    // The cast gives null for any other kind of level, so the check below also proves that the
    // second level is a rival level.
    auto* level = dynamic_cast<Core::Levels::AIBossPlayerModeBuilder*>(
        &Resolve<Core::Levels::GameLevelsManager>().CurrentLevel());
    ASSERT_NE(level, nullptr);
    Core::Entities::Enemies::AIBossPlayer* rival = level->CreatedAIBossPlayer();
    ASSERT_NE(rival, nullptr);
    auto* platform = dynamic_cast<Core::Environment::DefaultEquippingPlatform*>(level->EquippingPlatform());
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->BoostersProvider(), nullptr);
    const size_t worn = rival->ItemsBackpack()->EquipmentItems().size(); // the skin's items

    // Frozen until the stage starts.
    const Engine::Vector3 spawned = rival->GetTransform()->Position();
    runtime->RunFrames(30);
    EXPECT_FALSE(rival->Movement()->IsMoving());
    EXPECT_LT((rival->GetTransform()->Position() - spawned).Magnitude(), 0.01f);
    EXPECT_EQ(rival->ResourcesBackpack()->MoneyCount(), 0) << "no head start on the coins it stands on";

    Engine::Input::Enqueue(Engine::JoystickAxis{{1, 0}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
    // Set once the stage runs. The two cases lie far apart, 400 damage and 5000 health against 1
    // and 20, which leaves wide room for whatever the rival happens to buy.
    hero->Stats()->DamageStat()->SetRawValue(static_cast<float>(duel.damage));
    hero->Stats()->HealthPointsStat()->SetRawValue(static_cast<float>(duel.health));

    // The rival collects coins on its own, and a booster appears on a money point.
    const int carried = rival->ResourcesBackpack()->MoneyCount();
    ASSERT_TRUE(
        runtime->RunUntil([&] { return rival->ResourcesBackpack()->MoneyCount() > carried; }, 60 * 10));
    ASSERT_TRUE(
        runtime->RunUntil([&] { return platform->BoostersProvider()->CountSpawnedBoosters() > 0; }, 60 * 15));
    // The rate-us notice of this level would hide the platform.
    Resolve<UI::Panels::GameUIManager>().HidePanel("RateUs");
    runtime->RunFrames(40);
    Shot("equipping");

    // It buys before the stage ends, never past what it carries.
    int spent = 0;
    // The handlers write to `spent`, so the bag is declared after it and is destroyed before it.
    // Each handler copies its `pedestal`, since the loop variable is gone when a sale comes. Sales
    // made before this point are not counted; later ones add up, so prices of 10 and 20 give 30.
    Engine::SubscriptionBag sales;
    for (auto* pedestal : platform->EquipmentItemPedestals()) {
        sales += pedestal->BuyCompleted.Subscribe(
            [&, pedestal](Core::Environment::EquipmentItemPedestal*,
                          Core::Environment::TextEquipmentItemView*) { spent += pedestal->Price(); });
    }
    ASSERT_TRUE(runtime->RunUntil([&] { return spent > 0; }, 60 * 40));
    EXPECT_GT((rival->GetTransform()->Position() - spawned).Magnitude(), 0.5f) << "it walked to the coins";
    EXPECT_GT(rival->ItemsBackpack()->EquipmentItems().size(), worn);
    EXPECT_GE(rival->ResourcesBackpack()->MoneyCount(), 0);
    // Holding the shared pointer keeps the stats alive after the stage's scene goes, so the
    // comparison in the fight cannot match a new object at a reused address.
    const std::shared_ptr<Core::Entities::ManualStats> rivalStats = rival->Stats();

    Core::Bootstrap::FightSceneBootstrap* fight = nullptr;
    // The fight scene must have settled before it is searched, and its battle must exist before
    // the checks go on. Until then `fight` is set back to null or the wait continues.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            fight = Settled("AIFightScene")
                        ? FindInScene<Core::Bootstrap::AIBossPlayerFightSceneBootstrapper>("AIFightScene")
                        : nullptr;
            return fight != nullptr && fight->Battle() != nullptr;
        },
        60 * 120));
    auto* fighting = FindInScene<Core::Entities::Enemies::FightingAIBossPlayer>("AIFightScene");
    ASSERT_NE(fighting, nullptr);
    // Compares the pointers, not the numbers: a copy with equal values would fail.
    EXPECT_EQ(fighting->Stats(), rivalStats) << "the fight takes the stage rival's very stats";
    EXPECT_GT(fighting->Items().size(), worn) << "and what it bought";

    auto* hud = FindInScene<UI::Panels::FightUIPanelBase>("BossFightUI");
    ASSERT_NE(hud, nullptr);
    const Engine::Rect area = Engine::RectTransform::Of(hud->ClickArea())->GetScreenRect();
    const Engine::Vector2 tapPoint{area.x + area.width * 0.5f, area.y + area.height * 0.3f};
    bool pressed = false;
    bool shot = false;
    int frames = 0;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // The counter stops once the picture is taken. The 90th check is about a second and a
            // half into the wait at 60 frames a second.
            if (!shot && ++frames == 90) {
                Shot("fight");
                shot = true;
            }
            // Press and release fall in separate checks, and a new press waits until the scale
            // slides with T within half a unit of zero.
            if (pressed) {
                Engine::Input::Enqueue(Engine::PointerUp{tapPoint});
                pressed = false;
            } else if (hud->ImpactScale()->IsSliding() && std::fabs(hud->ImpactScale()->T()) < 0.5f) {
                Engine::Input::Enqueue(Engine::PointerDown{tapPoint});
                pressed = true;
            }
            // The handler may not exist yet, so it is tested for null first. The wait ends as soon
            // as it names a panel, whichever side won; the branches below then decide whether that
            // was the right one.
            return fight->FinishHandler() != nullptr && !fight->FinishHandler()->ShownPanel().empty();
        },
        60 * 240));
    const auto& record = fight->FinishHandler()->ShownRecord();
    ASSERT_NE(record, nullptr);
    // Each branch checks the loser's death, the panel and both event counts, so a level reported
    // as both won and lost would fail.
    if (duel.wins) {
        EXPECT_TRUE(fight->Enemy()->IsDead());
        EXPECT_EQ(fight->FinishHandler()->ShownPanel(), "AfterLevelReward");
        EXPECT_EQ(CountEvents("level_completed"), 1);
        EXPECT_EQ(CountEvents("level_failed"), 0);
    } else {
        EXPECT_TRUE(fight->Player()->IsDead());
        EXPECT_EQ(fight->FinishHandler()->ShownPanel(), "AfterLevelRewardLose");
        EXPECT_EQ(CountEvents("level_failed"), 1);
        EXPECT_EQ(CountEvents("level_completed"), 0);
    }
    // Holds for both cases: a lost fight is rewarded too.
    EXPECT_GT(record->MoneyCount, 0);
}

// The last argument names each run after its case, giving LevelTwo/RivalFlowTest with the endings
// StrongHeroWins and WeakHeroLoses in place of plain numbers.
INSTANTIATE_TEST_SUITE_P(LevelTwo, RivalFlowTest,
                         ::testing::Values(RivalCase{"StrongHeroWins", 400, 5000, true},
                                           RivalCase{"WeakHeroLoses", 1, 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
