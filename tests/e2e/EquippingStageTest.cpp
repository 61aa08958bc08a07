/*
 * Plays an equipping stage from its first stick push to the fight, using queued joystick input and
 * frames run by the test. WalkTo steers the hero and RunUntil waits for a state with a frame
 * limit, so a stalled stage fails instead of hanging. Shot sends single frames through an
 * offscreen backend that is created on first use and saves them as pictures. The test is one long
 * sequence in which later steps build on the money, position and stats left by earlier ones.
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
#include "engine/core/Transform.h"
#include "engine/render/TextureLibrary.h"
#include "engine/services/PublisherSdk.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiRenderer.h"
#include "game/gameplay/entities/player/EquippingPlayer.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/money/CounterBackpack.h"
#include "game/gameplay/money/MoneySpawnPoint.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/pedestals/EquipmentItemPedestal.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/shell/bootstrap/EquipmentStageSceneBootstrapper.h"
#include "game/support/GameFlowTest.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <string>

namespace {

using Engine::Vector3;

/// Level 1's equipping stage played through the stick: start, collect, buy, wear, fight.
class EquippingStageTest : public Orvelle::Testing::GameFlowTest {
protected:
    /// Pushes the stick toward `target` every frame until the hero is within `reach` of it (or `done`).
    bool WalkTo(Vector3 target, float reach, const std::function<bool()>& done = {}, int maxFrames = 600) {
        // The result is false when the frames run out first. True means that the hero arrived or
        // that `done` held, so a caller who needs `done` has to check it separately.
        return runtime->RunUntil(
            [&] {
                const Vector3 at = hero->GetTransform()->Position();
                // Height is left out, so a target above or below the hero still counts as reached
                // from the right spot on the ground.
                Vector3 way{target.x - at.x, 0, target.z - at.z};
                if ((done && done()) || way.Magnitude() <= reach) {
                    // The stick is centred on arrival, so that the last push does not carry the
                    // hero past the target.
                    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 0}});
                    return true;
                }
                // The push has full strength at any distance: a way of (3, 0, 4) becomes (0.6, 0,
                // 0.8), and z goes to the stick's second axis. The length cannot be zero here, as
                // a hero that close has already returned above for a reach of 0 or more.
                way = way.Normalized();
                Engine::Input::Enqueue(Engine::JoystickAxis{{way.x, way.z}});
                return false;
            },
            maxFrames);
    }

    /// Draws the next frame offscreen and keeps it as a test artefact.
    void Shot(const std::string& name) {
        // Later shots reuse the backend and the loop of the first one.
        if (!backend) {
            Engine::SdlBackendOptions options;
            options.offscreen = true;
            options.audio = false;
            std::string error;
            backend = Orvelle::App::SdlBackendModule::Create(options, &error);
            // In a helper, ASSERT leaves just this function; the test itself goes on with the
            // failure recorded.
            ASSERT_TRUE(backend) << error;
            loop = std::make_unique<Engine::FrameLoop>(*runtime, *backend);
            // Both builders capture this and draw through ui, so the loop must not step once the
            // fixture is gone.
            loop->SetOverlayBuilder([this](Engine::DrawList2D& overlay) { ui.Draw(overlay); });
            loop->SetPictureBuilder(
                [this](std::vector<Engine::TexturePicture>& pictures) { ui.DrawWorldCanvases(pictures); });
        }
        const std::filesystem::path folder = std::filesystem::path(ORVELLE_TEST_BINARY_DIR) / "artefacts";
        std::filesystem::create_directories(folder);
        // The picture is requested before the step because the frame drawn by that step is the one
        // saved. The checks for the file can therefore come just after it.
        Engine::ScreenCapture::CaptureScreenshot(folder / ("equipping-" + name + ".png"));
        loop->Step(1.0 / 60.0);
        EXPECT_TRUE(loop->FailedScreenshots().empty());
        EXPECT_TRUE(std::filesystem::exists(folder / ("equipping-" + name + ".png")));
    }
    /// The sprites and textures the app paints from the configuration before it starts the game.
    void StartWithLooks() {
        // The assets are resolved after Start(), and both libraries are filled before the test
        // calls RunStartUp(). They are reached through static calls, so TearDown clears them to
        // keep the looks out of the next test.
        Start();
        const auto& assets = Resolve<Engine::Assets>();
        Engine::SpriteLibrary::Load(assets);
        Engine::TextureLibrary::Load(assets);
    }
    void TearDown() override {
        // The loop was built on the runtime and the backend, so it goes first. The backend stays
        // until the base class has taken down the game.
        loop.reset();
        GameFlowTest::TearDown();
        backend.reset();
        Engine::SpriteLibrary::Clear();
        Engine::TextureLibrary::Clear();
    }

    // Not owned. A test has to set it once the stage scene is loaded, since WalkTo dereferences it
    // without a check.
    Core::Entities::Player::EquippingPlayer* hero = nullptr;
    // Stays null until the first Shot, so a test without pictures needs no backend.
    std::unique_ptr<Engine::IBackend> backend;
    std::unique_ptr<Engine::FrameLoop> loop;
    Engine::UiRenderer ui;
};

TEST_F(EquippingStageTest, TheHeroCollectsCoinsBuysAnItemWearsItAndTheTimerEndsTheStageIntoTheFight) {
    StartWithLooks();
    ASSERT_TRUE(RunStartUp());
    auto* stage = FindInScene<Core::Bootstrap::EquipmentStageSceneBootstrapper>("EquipmentStageScene");
    ASSERT_NE(stage, nullptr);
    auto* platform =
        stage->GetGameObject()->GetComponentInChildren<Core::Environment::DefaultEquippingPlatform>();
    ASSERT_NE(platform, nullptr);
    hero = FindInScene<Core::Entities::Player::EquippingPlayer>("EquipmentStageScene");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->CounterBackpack(), nullptr);
    EXPECT_FALSE(hero->CounterBackpack()->IsEnable()) << "the counter hides until the stage starts";

    // The cheapest open pedestal of level 1.
    std::vector<Core::Environment::EquipmentItemPedestal*> pedestals = platform->EquipmentItemPedestals();
    ASSERT_FALSE(pedestals.empty());
    Core::Environment::EquipmentItemPedestal* pedestal = nullptr;
    // Closed and reward pedestals are passed over. The comparison is strict, so among equal prices
    // the first stays: 30, 20, 20 picks the second pedestal.
    for (auto* candidate : pedestals) {
        if (candidate->IsOpen() && !candidate->IsRewardPedestal() &&
            (pedestal == nullptr || candidate->Price() < pedestal->Price())) {
            pedestal = candidate;
        }
    }
    ASSERT_NE(pedestal, nullptr);
    const int price = pedestal->Price();
    // A price of 0 would make the rest meaningless: no coins would be collected and the remaining
    // price could not fall below it.
    ASSERT_GT(price, 0);
    EXPECT_EQ(pedestal->RemainingPrice(), price);

    Shot("start");

    // The first push of the stick starts the timer.
    EXPECT_EQ(CountEvents("level_started"), 0);
    Engine::Input::Enqueue(Engine::JoystickAxis{{0, 1}});
    ASSERT_TRUE(runtime->RunUntil([&] { return stage->IsStarted(); }, 10));
    EXPECT_EQ(CountEvents("level_started"), 1);
    EXPECT_TRUE(hero->CounterBackpack()->IsEnable());
    auto* money = hero->ResourcesBackpack();
    ASSERT_NE(money, nullptr);

    // Coin after coin until the price is covered; the counter follows.
    int rounds = 0;
    // One pass over the spawn points may not bring enough coins, so up to six are made. The limit
    // ends the loop if coins stop appearing, and the ASSERT after it then reports the shortage.
    while (money->MoneyCount() < price && rounds++ < 6) {
        for (const auto* point : platform->MoneySpawnPoints()->SpawnPoints()) {
            if (money->MoneyCount() >= price) {
                break;
            }
            if (!point->IsSpawnedMoney()) {
                continue;
            }
            const int before = money->MoneyCount();
            // The walk ends as soon as the count rises, even if the coin was another one on the
            // way. Arriving without a pick-up also returns true; the amount is settled after the
            // loop.
            ASSERT_TRUE(WalkTo(point->GetTransform()->Position(), 0.2f,
                               [&] { return money->MoneyCount() > before; }));
        }
    }
    ASSERT_GE(money->MoneyCount(), price);
    // The counter gets two frames to catch up with the last coin before its text is compared.
    runtime->RunFrames(2);
    EXPECT_EQ(hero->CounterBackpack()->CounterText(), std::to_string(money->MoneyCount()));

    // Standing still on the buy point pays along the curve, then the hero wears the item.
    const int health = static_cast<int>(hero->Stats()->HealthPointsStat()->RawValue());
    const int damage = static_cast<int>(hero->Stats()->DamageStat()->RawValue());
    ASSERT_TRUE(WalkTo(pedestal->ActiveBuyPoint()->GetTransform()->Position(), 0.3f));
    const int carried = money->MoneyCount(); // coins met on the way count too
    // The wait stops at the first drop in the remaining price, which catches the payment in
    // progress: money has gone, but the pedestal is not yet sold.
    ASSERT_TRUE(runtime->RunUntil([&] { return pedestal->RemainingPrice() < price; }, 120));
    EXPECT_FALSE(pedestal->IsSold()) << "the price is paid gradually";
    EXPECT_FALSE(hero->CounterBackpack()->IsEnable()) << "the counter hides while money flows";
    runtime->RunFrames(20);
    Shot("buying");
    ASSERT_TRUE(runtime->RunUntil([&] { return pedestal->IsSold(); }, 600));
    // Compared with what the hero carried on arrival, not with the price alone: carrying 12 for a
    // price of 10 must leave 2.
    EXPECT_EQ(money->MoneyCount(), carried - price);
    EXPECT_EQ(pedestal->RemainingPrice(), 0);
    ASSERT_EQ(hero->ItemsBackpack()->EquipmentItems().size(), 1u);
    const auto& item = hero->ItemsBackpack()->EquipmentItems().front();
    EXPECT_EQ(static_cast<int>(hero->Stats()->HealthPointsStat()->RawValue()),
              health + item.Stats().HealthPoints());
    EXPECT_EQ(static_cast<int>(hero->Stats()->DamageStat()->RawValue()), damage + item.Stats().Damage());
    // Without this, an item with no bonus would pass the two comparisons above and prove nothing.
    EXPECT_GT(item.Stats().HealthPoints() + item.Stats().Damage(), 0);
    EXPECT_NE(hero->ItemsBackpack()->View()->TryGetItem(item.Part()), nullptr) << "the item is worn";
    // The counter is given one frame after the sale to appear again.
    runtime->RunFrames(1);
    EXPECT_TRUE(hero->CounterBackpack()->IsEnable()) << "the counter shows again after the sale";
    runtime->RunFrames(30);
    Shot("worn");

    // The timer ends the stage into the level's fight, with the bought item on the fighter.
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            // Both conditions are needed, because the scene's name alone does not show that its
            // fighter has been created. The limit is two minutes of game time at 60 frames a
            // second.
            return Core::Scenes::SceneLoader::NameActiveScene() == "BossFightScene" &&
                   FindInScene<Core::Entities::Player::BossFightingPlayer>("BossFightScene") != nullptr;
        },
        60 * 120));
    auto* fighter = FindInScene<Core::Entities::Player::BossFightingPlayer>("BossFightScene");
    // The fighter is a different object from the stage's hero, so equal health shows that the
    // bonus was carried over: a base of 30 and an item of 20 must give 50.
    EXPECT_EQ(static_cast<int>(fighter->Stats()->HealthPointsStat()->RawValue()),
              health + item.Stats().HealthPoints());
}

} // namespace
