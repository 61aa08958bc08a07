/*
 * Covers paying out dropped money: an attractor sends pooled coins towards a point over a set
 * duration following a curve, adds the matching share of the money to the wallet as it goes, and
 * raises Complete when done. The fixture supplies the runner that drives it, an initialised pool
 * and an empty wallet. Across linear, overshooting, falling and zero-length set-ups the wallet
 * must end on the exact sum without dropping on the way, while destroying the attractor part-way
 * stops payment where it stands.
 */
#include "game/gameplay/money/DropMoneyAttractor.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/money/DropMoneyPool.h"
#include "game/shell/Wallet.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using Core::Environment::DropMoney;
using Core::Environment::DropMoneyAttractor;
using Core::Environment::DropMoneyAttractorConfig;

namespace {

/// Coins from the pool flying to a point on a runner of the test's own, into a fresh wallet.
class DropMoneyAttractorFixture : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* host = Engine::GameObject::Create("Host");
        runner = host->AddComponent<Core::Bootstrap::RoutineRunner>();
        pool = Engine::GameObject::Create("DropMoneyPool")->AddComponent<Core::Environment::DropMoneyPool>();
        pool->Init();
    }
    // The pool must be initialised before this is called. Coins are held as Engine::Ref, so a coin
    // destroyed meanwhile reads as null and not as a dangling pointer.
    std::vector<Engine::Ref<DropMoney>> Coins(int count) {
        std::vector<Engine::Ref<DropMoney>> coins;
        for (int i = 0; i < count; ++i) {
            coins.emplace_back(pool->Pool().Get()->GetComponent<DropMoney>());
        }
        return coins;
    }
    static int ActiveCount(const std::vector<Engine::Ref<DropMoney>>& coins) {
        int active = 0;
        for (const auto& coin : coins) {
            active += coin.Get() != nullptr && coin.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }

    Core::Meta::Wallet wallet{0, 0};
    Core::Bootstrap::RoutineRunner* runner = nullptr;
    Core::Environment::DropMoneyPool* pool = nullptr;
};

TEST_F(DropMoneyAttractorFixture, ALinearCurveSendsCoinsAndMoneyInProportionToTheTimeGone) {
    DropMoneyAttractorConfig config;
    config.TotalDuration = 1.5f;
    config.FlyDuration = 0.5f;
    const std::vector<Engine::Ref<DropMoney>> coins = Coins(10);
    DropMoneyAttractor attractor(wallet, config, coins, 90, *runner, {500, 900, 0});
    bool complete = false;
    Engine::Subscription done = attractor.Complete().Subscribe([&] { complete = true; });
    attractor.StartAttraction();
    Tick(30);
    // The bounds sit around a third of the way: 10 coins / 3 is between 3 and 4, and 90 money / 3
    // is 30, with 1 allowed either side.
    EXPECT_GE(attractor.SentCoins(), 3);
    EXPECT_LE(attractor.SentCoins(), 4);
    EXPECT_GE(wallet.Money().Value(), 29);
    EXPECT_LE(wallet.Money().Value(), 31);
    // Complete comes after the last coin has landed, not when it is sent, which is why the coins
    // can be counted right after this.
    ASSERT_TRUE(runtime->RunUntil([&] { return complete; }));
    EXPECT_EQ(wallet.Money().Value(), 90);
    EXPECT_EQ(attractor.SentCoins(), 10);
    EXPECT_EQ(ActiveCount(coins), 0) << "every coin went back to the pool on arrival";
    EXPECT_EQ(pool->Pool().CountInactive(), 10);
}

struct CurveCase {
    const char* name;
    Engine::AnimationCurve curve;
    float totalDuration;
    int coins;
    int money;
};

class DropMoneyAttractorCurves : public DropMoneyAttractorFixture,
                                 public ::testing::WithParamInterface<CurveCase> {};

// However the curve is authored, the wallet gets exactly the money once and the attraction ends.
TEST_P(DropMoneyAttractorCurves, TheWalletGetsExactlyTheMoneyAndTheAttractionEnds) {
    const CurveCase& c = GetParam();
    DropMoneyAttractorConfig config;
    config.IntervalsCurve = c.curve;
    config.TotalDuration = c.totalDuration;
    const std::vector<Engine::Ref<DropMoney>> coins = Coins(c.coins);
    DropMoneyAttractor attractor(wallet, config, coins, c.money, *runner, {0, 0, 0});
    int completions = 0;
    int highest = 0;
    Engine::Subscription done = attractor.Complete().Subscribe([&] { ++completions; });
    // The highest value seen is kept to show that a curve that falls, as in FallingBack, does not
    // take money back out.
    Engine::Subscription changed = wallet.Money().OnValueChanged().Subscribe([&](int money) {
        EXPECT_GE(money, highest) << "the wallet never falls back";
        highest = money;
    });
    attractor.StartAttraction();
    ASSERT_TRUE(runtime->RunUntil([&] { return completions > 0; }));
    // Runs on past the end to catch a second completion or a late payment.
    Tick(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wallet.Money().Value(), c.money);
    EXPECT_EQ(ActiveCount(coins), 0);
}

// StayingBelowOne ends at 0.5, which would pay only 25 of 50 without a final settlement;
// OvershootingAboveOne reaches 2 and would pay 100 without a limit. A zero duration and zero coins
// must not keep the sum from being paid.
INSTANTIATE_TEST_SUITE_P(
    Curves, DropMoneyAttractorCurves,
    ::testing::Values(
        CurveCase{"Linear", Engine::AnimationCurve::Linear(0, 0, 1, 1), 1.5f, 10, 77},
        CurveCase{"OvershootingAboveOne", Engine::AnimationCurve::Linear(0, 0, 0.5f, 2), 1.0f, 6, 50},
        CurveCase{"StayingBelowOne", Engine::AnimationCurve::Linear(0, 0, 1, 0.5f), 1.0f, 6, 50},
        CurveCase{"FallingBack", Engine::AnimationCurve::Linear(0, 1, 1, 0), 1.0f, 4, 13},
        CurveCase{"NoTotalDuration", Engine::AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 5, 21},
        CurveCase{"NoCoinsStillPaysEverything", Engine::AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropMoneyAttractorFixture, StoppingLeavesTheRestUnpaidAndNothingRunsAfterTheAttractorIsGone) {
    DropMoneyAttractorConfig config;
    config.TotalDuration = 1.0f;
    auto attractor = std::make_unique<DropMoneyAttractor>(wallet, config, Coins(4), 100, *runner,
                                                          Engine::Vector3{0, 0, 0});
    attractor->StartAttraction();
    Tick(20);
    const int paid = wallet.Money().Value();
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    // The runner outlives the attractor, so destroying the attractor has to end its routine;
    // otherwise the later ticks would go on paying or touch a destroyed object.
    attractor.reset();
    Tick(120);
    EXPECT_EQ(wallet.Money().Value(), paid);
}

} // namespace
