/*
 * Tests the stat upgrade button, the text of its upgrade effect and the class names used for
 * analytics. The fixture builds a button with its view by hand, then Init ties it to a wallet
 * holding a chosen sum, and the tests read the resulting price state, sprites and texts back
 * through the view. The wallet's balance against a price of 200 decides the state, at Init and
 * again after each change the tests make to it. The formatting and naming tests call static
 * functions or a plain effect object and need no scene.
 */
#include "game/ui/stats/StatUpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/buttons/AdsButton.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "game/gameplay/entities/DamageStat.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/ResourceEarningStat.h"
#include "game/gameplay/entities/TimerSecondsStat.h"
#include "game/shell/Wallet.h"
#include "game/shell/configs/StatLevelsConfig.h"
#include "game/ui/stats/StatUpgradeEffect.h"
#include "game/ui/stats/StatsImprover.h"
#include "support/EngineTest.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using UI::Stats::ButtonPriceState;
using UI::Stats::StatUpgradeButton;
using UI::Stats::StatUpgradeEffect;

// A null parent makes a root object, which is how the button itself is created; the view's parts
// then hang below its transform.
Engine::GameObject* Child(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
}

/// A damage button whose next level costs 200, over a wallet.
class StatUpgradeButtonTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prices and values go into the config before the stat is built from LevelsData, so
        // the stat starts with them.
        config.LevelsData.StartPrice = 200;
        config.LevelsData.StartValue = 2.5f;
        stat = std::make_shared<Core::Entities::DamageStat>(10.0f, config.LevelsData);
        record.StatName = "Damage";
        record.Sprite = "stat_damage";
        record.NonActiveSprite = "stat_damage_nonActive";
        Engine::GameObject* object = Child(nullptr, "StatUpgradeButton");
        object->AddComponent<Engine::Image>();
        UI::Stats::StatUpgradeButtonView::Views views;
        views.StatIcon = Child(object->GetTransform(), "Icon")->AddComponent<Engine::Image>();
        views.PriceBackground =
            Child(object->GetTransform(), "PriceBackground")->AddComponent<Engine::Image>();
        views.StatName = Child(object->GetTransform(), "Name")->AddComponent<Engine::Text>();
        views.Price = Child(object->GetTransform(), "Price")->AddComponent<Engine::Text>();
        views.AdditionStatValue = Child(object->GetTransform(), "Value")->AddComponent<Engine::Text>();
        views.AdsText = Child(object->GetTransform(), "AdsText");
        views.AdsReadyObject = Child(object->GetTransform(), "AdReady");
        views.AdsLoadingObject = Child(object->GetTransform(), "AdLoading");
        // Three different names, so that a test can tell from the background sprite alone which
        // price state the view was drawn for.
        look.AdsActivePriceBackground = "price_ads";
        look.NonActivePriceBackground = "price_nonActive";
        look.ActivePriceBackground = "price_active";
        auto* view = object->AddComponent<UI::Stats::StatUpgradeButtonView>();
        view->SetViews(views, look);
        button = object->AddComponent<StatUpgradeButton>();
        button->SetViews(object->GetTransform(), view,
                         object->AddComponent<UI::Stats::StatUpButtonAnimation>());
    }
    // Call it once per test: assigning a new wallet destroys the old one before the button is
    // handed the new one.
    void Init(int money) {
        wallet = std::make_unique<Core::Meta::Wallet>(money, 0);
        button->Init(stat, config, record, priceText, *wallet, nullptr);
    }

    Core::Configs::Meta::DamageLevelsConfig config;
    Core::Configs::Meta::StatsContextData record;
    // The first number ends up in the space tag and the second in the size tag, as the expected
    // price text "200<size=40><space=4>" shows.
    Core::Configs::Meta::PriceTextContextData priceText{4, 40.0f};
    UI::Stats::StatUpgradeButtonViewConfig look;
    // The stat and the wallet are members because the button works with them after Init; TearDown
    // resets the runtime before the fixture's members are destroyed, so both outlive it.
    std::shared_ptr<Core::Entities::DamageStat> stat;
    std::unique_ptr<Core::Meta::Wallet> wallet;
    StatUpgradeButton* button = nullptr;
};

// The boundary case: 200 in the wallet against a price of 200 must count as affordable.
TEST_F(StatUpgradeButtonTest, MoneyEqualToThePriceIsEnough) {
    Init(200);
    EXPECT_EQ(button->PriceState(), ButtonPriceState::Active);
    // The fixture adds no SimpleButton itself, so finding one here shows that setting up the
    // button brought it.
    EXPECT_NE(button->GetComponent<Orvelle::Core::Ui::SimpleButton>(), nullptr);
    EXPECT_EQ(button->View()->Price()->GetText(), "200<size=40><space=4><sprite name=dollars></size>");
    EXPECT_EQ(button->View()->StatIcon()->GetSprite().name, "stat_damage");
    // The text is the value after the upgrade, not the increase: 10 from the stat plus the 2.5
    // start value gives 12.5.
    EXPECT_EQ(button->View()->AdditionStatValue()->GetText(), "12.5");
}

// The other side of the boundary: 199 is one short of 200, so the icon and the currency sprite
// both switch to their inactive variants.
TEST_F(StatUpgradeButtonTest, OneLessIsNotAndTheOfferTurnsItIntoAnAdButton) {
    Init(199);
    EXPECT_EQ(button->PriceState(), ButtonPriceState::NonActive);
    EXPECT_EQ(button->View()->StatIcon()->GetSprite().name, "stat_damage_nonActive");
    EXPECT_NE(button->View()->Price()->GetText().find("dollars_nonActive"), std::string::npos);
    // The offer alone changes the state here: the wallet still holds 199 and Init is not called
    // again.
    button->SetCanBeReward(true);
    EXPECT_EQ(button->PriceState(), ButtonPriceState::Ads);
    EXPECT_NE(button->GetComponent<Orvelle::Core::Ui::AdsButton>(), nullptr);
    EXPECT_EQ(button->View()->PriceBackground()->GetSprite().name, "price_ads");
    // The ad text and the price swap places, so both are checked; an ad button that still showed
    // its price would fail on the next line.
    EXPECT_TRUE(button->View()->AdsText()->ActiveSelf());
    EXPECT_FALSE(button->View()->Price()->GetGameObject()->ActiveSelf());
}

TEST_F(StatUpgradeButtonTest, FollowsTheWalletBothWays) {
    Init(0);
    // From 0 to exactly 200 turns the button active without another Init; taking 1 away leaves 199
    // and turns it back.
    wallet->AddMoney(200);
    EXPECT_EQ(button->PriceState(), ButtonPriceState::Active);
    // An assertion rather than an expectation, since the state checked next means nothing if the
    // money was not taken.
    ASSERT_TRUE(wallet->TrySubMoney(1));
    EXPECT_EQ(button->PriceState(), ButtonPriceState::NonActive);
    EXPECT_NE(button->GetComponent<Orvelle::Core::Ui::SimpleButton>(), nullptr)
        << "a button that turns unaffordable keeps its controller, so a tap still reaches the menu";
}

TEST_F(StatUpgradeButtonTest, TheValueAfterTheUpgradeIsShownPerStatKind) {
    const Core::Entities::ResourceEarningStat earning(1.2f);
    const Core::Entities::MovementSpeedStat speed(5.0f);
    const Core::Entities::TimerSecondsStat timer(45.0f);
    // The second argument is already the final value and the stat only picks the format: 1.2 and
    // 1.3 give "x1.3", not a sum. Adding 0.1f to 1.2f in floats need not hit 1.3 exactly, so the
    // text must also be rounded.
    EXPECT_EQ(StatUpgradeButton::GetFinalStatValue(earning, 1.2f + 0.1f), "x1.3");
    EXPECT_EQ(StatUpgradeButton::GetFinalStatValue(speed, 5.5f), "5.5M/S");
    EXPECT_EQ(StatUpgradeButton::GetFinalStatValue(timer, 50.0f), "50");
}

TEST(StatUpgradeEffectTest, ShowsTheIncreaseWithAtMostTwoDecimalsForEveryStat) {
    struct Case {
        float delta;
        const char* text;
    };
    // The cases cover rounding (1.256 becomes "+1.26"), dropped trailing zeros (3.0 becomes "+3")
    // and a kept zero after the point (0.05).
    for (const Case& c :
         {Case{2.5f, "+2.5"}, Case{1.256f, "+1.26"}, Case{3.0f, "+3"}, Case{0.05f, "+0.05"}}) {
        EXPECT_EQ(StatUpgradeEffect::IncreaseText(c.delta), c.text);
    }
    // The size comes first and the space second here, the reverse of the price text data in the
    // fixture above.
    const StatUpgradeEffect effect(40.0f, 5);
    // The expected text ends in a line break, which belongs to the result; the number after the
    // tags is the same "+2.5" that IncreaseText gives.
    EXPECT_EQ(effect.EffectText(Core::Entities::DamageStat(1.0f), 2.5f),
              "<size=40><sprite name=damage></size><space=5>+2.5\n");
    // The timer and speed stats have no icon tag: their number shows alone, and nothing throws.
    EXPECT_EQ(StatUpgradeEffect::GetCode(Core::Entities::TimerSecondsStat(30.0f)), "");
    EXPECT_EQ(StatUpgradeEffect::GetCode(Core::Entities::MovementSpeedStat(5.0f)), "");
    EXPECT_EQ(StatUpgradeEffect::GetCode(Core::Entities::ResourceEarningStat(1.0f)), "moneyEarning");
}

// The type comes from a default-built config, so no level data is needed. The names follow the
// stat classes and not the configs: the Hp config gives "HealthPointsStat" and the MoneyEarning
// config "ResourceEarningStat".
TEST(StatsImproverTest, NamesEachStatClassForAnalytics) {
    using UI::Stats::StatsImprover;
    EXPECT_EQ(StatsImprover::StatClassName(Core::Configs::Meta::DamageLevelsConfig().StatType()),
              "DamageStat");
    EXPECT_EQ(StatsImprover::StatClassName(Core::Configs::Meta::HpLevelsConfig().StatType()),
              "HealthPointsStat");
    EXPECT_EQ(StatsImprover::StatClassName(Core::Configs::Meta::MovementSpeedLevelsConfig().StatType()),
              "MovementSpeedStat");
    EXPECT_EQ(StatsImprover::StatClassName(Core::Configs::Meta::TimerLevelsConfig().StatType()),
              "TimerSecondsStat");
    EXPECT_EQ(StatsImprover::StatClassName(Core::Configs::Meta::MoneyEarningLevelsConfig().StatType()),
              "ResourceEarningStat");
}

} // namespace
