/*
 * Damages a bonus boss in the started game and checks that the money its ejector pays matches a
 * running total worked out from the health the boss reports losing. The HUD factory and the
 * ejector are given the same temporary wallet, so the player's own wallet can be checked for
 * staying as it was. A test picks a level, opens the HUD if coins should be seen, then makes the
 * boss, because the fight mode is checked by the time the boss has been set up. The arithmetic of
 * the landing points is tested apart, without a running game.
 */
#include "game/gameplay/money/MoneyByDamageEjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/entities/enemies/BonusBoss.h"
#include "game/gameplay/entities/player/PlayerMetaService.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/gameplay/money/DropMoney.h"
#include "game/gameplay/money/EjectionMoneyCalculator.h"
#include "game/shell/Wallet.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/ShellTest.h"
#include "game/ui/panels/FightUIPanelFactory.h"
#include "game/ui/panels/FightUIPanels.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <memory>

using Core::Environment::MoneyByDamageEjector;
using Orvelle::Testing::ShellTest;

namespace {

constexpr int BonusLevelIndex = 3;
constexpr int BossLevelIndex = 0;

/// The started game on a level of its choice, a bonus boss made from its template through the
/// application container, and the bonus fight HUD over a temporary wallet of the test's own.
class MoneyByDamageEjectorTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        ASSERT_TRUE(RunStartUp());
    }
    // The factory was built from services of the running game, so it goes before the base class
    // tears that game down.
    void TearDown() override {
        factory.reset();
        ShellTest::TearDown();
    }
    void Tick(int frames) { runtime->RunFrames(frames); }
    void UseLevel(int index) { Resolve<Core::Levels::GameLevelsManager>().SetCurrentLevelIndex(index); }
    // Showing the panel finishes through a callback some frames later, so the game is run for up
    // to 600 frames until the flag is set. Only then can the active panel be looked up by name.
    void OpenHud() {
        bool loaded = false;
        factory = std::make_unique<UI::Panels::FightUIPanelFactory>(
            heroStats, bossStats, Resolve<Core::Levels::GameLevelsManager>(),
            Resolve<UI::Panels::GameUIManager>(), Resolve<Core::Meta::Wallet>(), *tempWallet,
            Resolve<Core::Entities::Player::PlayerMetaService>());
        factory->Show([&] { loaded = true; });
        ASSERT_TRUE(runtime->RunUntil([&] { return loaded; }, 600));
        Orvelle::Core::Ui::UiPanelBase* panel = nullptr;
        ASSERT_TRUE(Resolve<UI::Panels::GameUIManager>().TryGetActivePanel("BonusLevelBossFightUI", panel));
        // The manager hands out the base panel type. The cast gives null for a panel of another
        // type, which the next check turns into a failure.
        hud = dynamic_cast<UI::Panels::BonusLevelBossFightUIPanel*>(panel);
        ASSERT_NE(hud, nullptr);
    }
    void MakeBoss() {
        Engine::DiContainer& application = Engine::DiContainer::Application();
        Engine::GameObject* object =
            application.Instantiate(application.Resolve<Engine::ObjectTemplates>().Get("VikingTrollBoss"));
        object->GetTransform()->SetPosition({2, 0, 3});
        boss = object->GetComponent<Core::Entities::Enemies::BonusBoss>();
        ASSERT_NE(boss, nullptr);
        // The boss and the HUD share this stats object, so the test can read the remaining health
        // from it afterwards.
        boss->SetStats(bossStats);
        ejector = boss->MoneyByDamageEjector();
        ASSERT_NE(ejector, nullptr);
        ejector->Init(*tempWallet);
        // The total grows by the health really removed, not by the damage asked for, so a hit that
        // takes less is expected to pay less. A hit that removes 7 health adds 7 × 2 = 14.
        hits = boss->DamageApplied().Subscribe([this](Core::Entities::AppliedDamage hit) {
            expectedMoney += calculator.Calculate(static_cast<float>(hit.HealthRemoved)).MoneyCount;
        });
    }
    // Counts the active coins under the canvas that holds the HUD panel; a coin lying in the pool
    // is inactive and does not count. It needs OpenHud first, since it starts from the panel.
    [[nodiscard]] int CoinsOnHud() const {
        auto* canvas = hud->GetGameObject()->GetComponentInParent<Engine::Canvas>();
        int out = 0;
        for (auto* coin : canvas->GetGameObject()->GetComponentsInChildren<Core::Environment::DropMoney>()) {
            out += coin->GetGameObject()->ActiveSelf() ? 1 : 0;
        }
        return out;
    }
    // A hit first sprays its coins and then attracts them to the HUD, so both counts must be zero
    // before the payout can be called finished.
    [[nodiscard]] bool Settled() const {
        return ejector->ActiveSprays() == 0 && ejector->ActiveAttractions() == 0;
    }

    std::shared_ptr<Core::Entities::ManualStats> heroStats =
        std::make_shared<Core::Entities::ManualStats>(Core::Equipment::ManualStatsData(10, 100));
    std::shared_ptr<Core::Entities::ManualStats> bossStats =
        std::make_shared<Core::Entities::ManualStats>(Core::Equipment::ManualStatsData(10, 400));
    // Held by pointer so that a test can destroy the wallet while the game goes on running.
    std::unique_ptr<Core::Meta::Wallet> tempWallet = std::make_unique<Core::Meta::Wallet>(0, 0);
    std::unique_ptr<UI::Panels::FightUIPanelFactory> factory;
    UI::Panels::BonusLevelBossFightUIPanel* hud = nullptr;
    Core::Entities::Enemies::BonusBoss* boss = nullptr;
    MoneyByDamageEjector* ejector = nullptr;
    // The level's 2 money per health point, 0.2 coins per health point.
    Core::Environment::EjectionMoneyCalculator calculator{0.2f, 2.0f};
    int expectedMoney = 0;
    // Declared last and so destroyed first, before the calculator and the total that its handler
    // uses.
    Engine::Subscription hits;
};

TEST_F(MoneyByDamageEjectorTest, HitsFasterThanTheSprayPayExactlyWhatTheCalculatorGives) {
    UseLevel(BonusLevelIndex);
    OpenHud();
    MakeBoss();
    EXPECT_EQ(ejector->MoneyForHp(), 2.0f);
    const int playerMoney = Resolve<Core::Meta::Wallet>().Money().Value();
    // The hits add up to 182, well below the boss's 400 health, so the boss outlives the series.
    // The zero checks that an empty hit adds nothing to the payout.
    const int damages[] = {7, 13, 1, 0, 26, 3, 9, 40, 2, 11, 5, 17, 8, 30, 4, 6};
    int mostAttractions = 0;
    int mostCoins = 0;
    for (int damage : damages) {
        boss->ApplyDamage(damage);
        // Three frames are shorter than a spray, so sprays and attractions of neighbouring hits
        // overlap.
        Tick(3);
        mostAttractions = std::max(mostAttractions, ejector->ActiveAttractions());
        mostCoins = std::max(mostCoins, CoinsOnHud());
    }
    EXPECT_GT(mostCoins, 4) << "the coins of several hits are out at once";
    bool countedUp = false;
    ASSERT_TRUE(runtime->RunUntil(
        [&] {
            mostAttractions = std::max(mostAttractions, ejector->ActiveAttractions());
            const int money = tempWallet->Money().Value();
            // Latches once the wallet is seen strictly between zero and the full sum. A payout
            // made in one jump at the end would leave it false.
            countedUp = countedUp || (money > 0 && money < expectedMoney);
            return Settled();
        },
        60 * 20));
    EXPECT_GE(mostAttractions, 2) << "a newer attraction does not stop the one before";
    EXPECT_TRUE(countedUp) << "the wallet counts up while the coins fly";
    // Checks the running total against the boss's own health: 182 health lost gives 2 × 182 = 364.
    EXPECT_EQ(expectedMoney, 2 * (400 - static_cast<int>(bossStats->HealthPointsStat()->RawValue())));
    EXPECT_EQ(tempWallet->Money().Value(), expectedMoney);
    // Another second or so of frames would show a payment that arrives late or twice.
    Tick(60);
    EXPECT_EQ(CoinsOnHud(), 0) << "every coin went back to the pool";
    EXPECT_EQ(tempWallet->Money().Value(), expectedMoney);
    EXPECT_EQ(Resolve<Core::Meta::Wallet>().Money().Value(), playerMoney)
        << "the player's wallet is not touched";
}

TEST_F(MoneyByDamageEjectorTest, LeavingMidSprayRunsNothingAfterTheBossAndTheWalletAreGone) {
    UseLevel(BonusLevelIndex);
    OpenHud();
    MakeBoss();
    boss->ApplyDamage(40);
    // The first spray is over and its coins fly; a second spray is in the air.
    ASSERT_TRUE(runtime->RunUntil([&] { return ejector->ActiveAttractions() == 1; }, 120));
    Tick(5);
    boss->ApplyDamage(40);
    Tick(2);
    EXPECT_EQ(ejector->ActiveSprays(), 1);
    EXPECT_GT(CoinsOnHud(), 0);
    // The boss goes while one attraction and one spray are under way. A frame passes before the
    // wallet is destroyed too, and the 300 frames after that give any leftover work the time to
    // run and touch either of them.
    Engine::Object::Destroy(boss->GetGameObject());
    Tick(1);
    tempWallet.reset();
    Tick(60 * 5);
    EXPECT_EQ(CoinsOnHud(), 0) << "the coins still out went back to the pool";
}

// The HUD is not opened here, so there is nowhere for coins to fly. The check follows the hit
// without a frame between them, so the 7 × 2 = 14 must be paid at once.
TEST_F(MoneyByDamageEjectorTest, WithTheHudClosedTheMoneyGoesStraightIntoTheWallet) {
    UseLevel(BonusLevelIndex);
    MakeBoss();
    boss->ApplyDamage(7);
    EXPECT_TRUE(log.Has("BonusLevelBossFightUI panel is not active"));
    EXPECT_EQ(tempWallet->Money().Value(), 14);
    EXPECT_EQ(ejector->ActiveSprays(), 0);
}

TEST_F(MoneyByDamageEjectorTest, OutsideABonusFightTheCoinsCarryNoMoney) {
    UseLevel(BonusLevelIndex);
    OpenHud();
    // The HUD was opened on the bonus level and the level is switched afterwards, so the panel is
    // there but the mode is wrong when the boss is made. The spray still plays, and the wallet
    // stays at zero.
    UseLevel(BossLevelIndex);
    MakeBoss();
    EXPECT_TRUE(
        log.Has("Money ejector must be only in bonus fight mode, current mode is BossFightModeConfig"));
    boss->ApplyDamage(30);
    Tick(2);
    EXPECT_EQ(ejector->ActiveSprays(), 1);
    ASSERT_TRUE(runtime->RunUntil([&] { return Settled(); }, 600));
    EXPECT_EQ(tempWallet->Money().Value(), 0);
}

// With the authored slices of 0.2 every coin lands left of and below the boss; a slice of 1 keeps
// the whole circle.
TEST(MoneyByDamageEjectorLanding, TheSlicesCutTheCircleOfLandingPoints) {
    Core::Environment::MoneyByDamageEjectorConfig sliced;
    Core::Environment::MoneyByDamageEjectorConfig whole;
    whole.HorizontalSlice = 1.0f;
    whole.VerticalSlice = 1.0f;
    // These are unit vectors (0.6² + 0.8² = 1), so with whole slices the landing point is simply
    // the direction times the radius.
    const Engine::Vector2 directions[] = {{1, 0},       {0, 1},        {-1, 0},      {0, -1},
                                          {0.6f, 0.8f}, {-0.8f, 0.6f}, {0.6f, -0.8f}};
    for (Engine::Vector2 d : directions) {
        const Engine::Vector2 cut = MoneyByDamageEjector::LandingOffset(d, sliced);
        EXPECT_LE(cut.x, 0.0f) << d.x << ", " << d.y;
        EXPECT_LE(cut.y, 0.0f) << d.x << ", " << d.y;
        EXPECT_LE(cut.Magnitude(), sliced.Radius + 1e-4f);
        const Engine::Vector2 free = MoneyByDamageEjector::LandingOffset(d, whole);
        EXPECT_NEAR(free.x, d.x * whole.Radius, 1e-4f);
        EXPECT_NEAR(free.y, d.y * whole.Radius, 1e-4f);
    }
    EXPECT_EQ(MoneyByDamageEjector::LandingOffset({0, 0}, sliced), (Engine::Vector2{0, 0}))
        << "a random point at the centre gives no direction";
}

} // namespace
