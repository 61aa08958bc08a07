/*
 * Checks the parts of the reward panels without starting the game: how many coins are drawn, how a
 * multiplied reward is rounded, and how the count-up, the gift and the coin shower behave. The
 * first two are plain calculations and need no scene. The views stand on a bare scene and move on
 * only when a test calls Tick, so frames divided by 60 give the elapsed seconds. The shower test
 * joins a wallet, its view and the coins, because the displayed figure must lag behind a balance
 * that is already credited.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/Wallet.h"
#include "game/ui/menu/WalletView.h"
#include "game/ui/reward/CoinRewardAnimation.h"
#include "game/ui/reward/Gift.h"
#include "game/ui/reward/MoneyRewardCoinsCalculator.h"
#include "game/ui/reward/RewardPanelBase.h"
#include "game/ui/reward/RewardView.h"
#include "support/EngineTest.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using UI::Reward::MoneyRewardCoinsCalculator;

// One digit gives 0 to 9 coins, two digits 10 to 29, three 20 to 39, four 25 to 44, and five or
// more 20 to 49, up to two billion. Minus 5 falls in the same range as a two-digit amount.
TEST(MoneyRewardCoinsCalculatorTest, TheCoinsGrowWithTheDigitsOfTheAmountAndEveryDrawStaysInItsRange) {
    struct Case {
        int money;
        int min;
        int max;
    };
    const MoneyRewardCoinsCalculator calculator;
    for (const Case c :
         {Case{0, 0, 9}, Case{7, 0, 9}, Case{25, 10, 29}, Case{150, 20, 39}, Case{1000, 25, 44},
          Case{12000, 20, 49}, Case{2000000000, 20, 49}, Case{-5, 10, 29}}) {
        SCOPED_TRACE(c.money);
        const MoneyRewardCoinsCalculator::CoinRange range = MoneyRewardCoinsCalculator::RangeFor(c.money);
        EXPECT_EQ(range.Min, c.min);
        EXPECT_EQ(range.Max, c.max);
        std::set<int> drawn;
        // The fixed seed makes the 2000 draws the same on each run. The widest range has 30
        // values, so both ends are expected to come up many times over.
        Engine::Random::InitState(42);
        for (int i = 0; i < 2000; ++i) {
            const int coins = calculator.GetMoney(c.money);
            ASSERT_GE(coins, c.min);
            ASSERT_LE(coins, c.max);
            drawn.insert(coins);
        }
        // The set is sorted, so its first and last elements are the smallest and largest counts
        // drawn.
        EXPECT_EQ(*drawn.begin(), c.min) << "both ends can be drawn";
        EXPECT_EQ(*drawn.rbegin(), c.max);
    }
}

TEST(RewardPanelPayoutTest, TheMultipliedRewardIsTruncatedTowardZero) {
    struct Case {
        float multiplier;
        int base;
        int paid;
    };
    // 1.5 x 25 = 37.5 pays 37. 2.5 x 1000000000 does not fit an int, so the result stops at
    // 2147483647 instead of wrapping to a negative amount.
    for (const Case c : {Case{1.5f, 25, 37}, Case{2.0f, 25, 50}, Case{1.0f, 25, 25}, Case{3.0f, 0, 0},
                         Case{2.5f, 1000000000, 2147483647}}) {
        EXPECT_EQ(UI::Reward::RewardPanelBase::MultipliedReward(c.multiplier, c.base), c.paid);
    }
}

/// One view of each kind on a bare scene, driven frame by frame at 60 frames a second.
class RewardViewsTest : public Orvelle::Testing::EngineTest {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name)->AddComponent<T>();
    }
};

TEST_F(RewardViewsTest, ACountUpShowsWholeNumbersEndsOnTheTargetAndCallsBackAQuarterSecondLater) {
    auto* view = Make<UI::Reward::RewardView>("Reward");
    view->Init(25);
    std::vector<int> shown;
    int calls = 0;
    int frames = 0;
    view->IncrementMoney(37, [&] { ++calls; });
    int endFrame = -1;
    // The frame limit ends the loop if the callback does not come; the count of calls then fails
    // the assertion below.
    while (calls == 0 && frames < 600) {
        Tick();
        ++frames;
        shown.push_back(view->CurrentMoney());
        // Records only the first frame on which the target shows, which separates the length of
        // the count from the pause before the callback.
        if (endFrame < 0 && view->CurrentMoney() == 37) {
            endFrame = frames;
        }
    }
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.front() >= 25, true);
    EXPECT_EQ(view->CurrentMoney(), 37);
    // At 60 frames a second the target is due around frame 90 and the callback some 15 frames
    // later; the tolerance is three frames each way.
    EXPECT_NEAR(endFrame / 60.0f, 1.5f, 0.05f);
    EXPECT_NEAR((frames - endFrame) / 60.0f, 0.25f, 0.05f);
}

TEST_F(RewardViewsTest, ACountUpToTheSameValueKeepsShowingIt) {
    auto* view = Make<UI::Reward::RewardView>("Reward");
    view->Init(40);
    bool done = false;
    // Start and target are equal, so there is nothing to count, and the figure must not drop or
    // overshoot on the way.
    view->IncrementMoney(40, [&] { done = true; });
    for (int i = 0; i < 60 && !done; ++i) {
        Tick();
        EXPECT_EQ(view->CurrentMoney(), 40);
    }
}

TEST_F(RewardViewsTest, TheGiftShowsItsPercentageOrTheReadyText) {
    auto* gift = Make<UI::Reward::Gift>("Gift");
    Engine::GameObject* ready = Engine::GameObject::Create("Ready");
    Engine::GameObject* notReady = Engine::GameObject::Create("NotReady");
    auto* percent = Make<Engine::Text>("Percent");
    auto* fill = Make<Engine::Image>("Fill");
    gift->SetViews(nullptr, fill, ready, notReady, percent);

    // One fraction drives both views: 0.35 becomes the text "35%" and a fill amount of 0.35.
    gift->Init(0.35f, "", "");
    EXPECT_EQ(percent->GetText(), "35%");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.35f);
    EXPECT_TRUE(notReady->ActiveSelf());
    EXPECT_FALSE(ready->ActiveSelf());
    EXPECT_TRUE(percent->GetGameObject()->ActiveSelf());

    // At 1 the gift counts as ready: the two objects swap and the percentage is hidden, so "100%"
    // is not shown.
    gift->Init(1.0f, "", "");
    EXPECT_TRUE(ready->ActiveSelf());
    EXPECT_FALSE(notReady->ActiveSelf());
    EXPECT_FALSE(percent->GetGameObject()->ActiveSelf());
}

TEST_F(RewardViewsTest, TheShowerCreditsOnceAtTheStartAndTheWalletFigureCatchesUpAsTheCoinsLand) {
    Core::Meta::Wallet wallet(100, 0);
    auto* root = Engine::RectTransform::Of(Engine::GameObject::CreateWith<Engine::RectTransform>("Root"));
    auto* icon = Engine::RectTransform::Of(Engine::GameObject::CreateWith<Engine::RectTransform>("Icon"));
    auto* text = Make<Engine::Text>("WalletText");
    auto* walletView = Make<UI::Menu::WalletView>("Wallet");
    walletView->SetViews(text, icon);
    // The view follows the same wallet that the shower credits. The shower also gets the view
    // itself, which lets the figure wait until the coins land.
    walletView->Init(wallet);
    auto* coins = Make<UI::Reward::CoinRewardAnimation>("Coins");
    coins->SetViews(root, icon, walletView);
    coins->SetWallet(&wallet);

    // The order matters, because only the first shower pays. With 150 the balance goes from 100 to
    // 250 while the text still says 100; the 7 then plays a full shower and leaves both at 250.
    for (int money : {150, 7}) {
        SCOPED_TRACE(money);
        const int before = wallet.Money().Value();
        int done = 0;
        coins->Play(money, [&] { ++done; });
        EXPECT_EQ(wallet.Money().Value(), before + (money == 150 ? money : 0))
            << "the first shower credits at once; a later one pays nothing again";
        EXPECT_EQ(text->GetText(), std::to_string(before)) << "the figure waits for the coins";
        int frames = 0;
        while (done == 0 && frames < 600) {
            Tick();
            ++frames;
        }
        ASSERT_EQ(done, 1);
        // The number of coins is drawn at random, so the expected length is worked out from the
        // count this shower really used.
        EXPECT_NEAR(frames / 60.0f, coins->PlayDuration(coins->CoinsCount()), 0.05f);
        EXPECT_EQ(text->GetText(), std::to_string(wallet.Money().Value()));
    }
}

} // namespace
