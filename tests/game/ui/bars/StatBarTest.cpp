/*
 * Checks how a stat bar turns a value, its maximum and a shared range into widths, and how the
 * game bars choose and feed such bars. The fixture builds the views by hand, passes them to the
 * bar and reads the widths back from the rectangles. The range has to be set before the stats are
 * updated, because the length depends on both. Timed checks count frames of 1/64 s, and the last
 * test uses the default templates instead of the fixture's bar.
 */
#include "game/ui/bars/StatBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/entities/ManualStats.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/support/ExactFrameTest.h"
#include "game/ui/bars/GameBars.h"

#include <cmath>

using namespace UI::Bars;
using Orvelle::Testing::ExactFrameTest;

namespace {

/// A bar of lengths 80 to 380 with a trailing strip.
class StatBarTest : public ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar");
        auto make = [&](const char* name, Engine::Transform* parent) {
            return Engine::RectTransform::Of(
                Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent));
        };
        background = make("Background", object->GetTransform());
        // Fill and strip share the background as parent, so their widths can be compared with it
        // directly.
        fill = make("Fill", background);
        minus = make("Minus", background);
        text = make("Text", background)->GetGameObject()->AddComponent<Engine::Text>();
        bar = object->AddComponent<StatBar>();
        bar->SetViews(text, nullptr, background, fill, minus);
        bar->SetSizes(80.0f, 380.0f);
    }
    [[nodiscard]] static float Width(const Engine::RectTransform* rect) { return rect->SizeDelta().x; }

    StatBar* bar = nullptr;
    Engine::RectTransform* background = nullptr;
    Engine::RectTransform* fill = nullptr;
    Engine::RectTransform* minus = nullptr;
    Engine::Text* text = nullptr;
};

TEST_F(StatBarTest, TheStrongerFighterGetsTheFullLengthAndTheWeakerItsShare) {
    bar->SetMinMaxStatValue(0, 400);
    bar->UpdateStats(400, 400);
    EXPECT_FLOAT_EQ(Width(background), 380.0f);
    bar->UpdateStats(100, 100);
    // Three characters give 80 + 3 * 10 = 110. The value is a quarter of the range, so the bar
    // gets 110 + 0.25 * 270 = 177.5, and the fill covers all of it because 100 of 100 is full.
    EXPECT_FLOAT_EQ(bar->MinSizeWithText(), 110.0f) << "10 more per character of 100";
    EXPECT_FLOAT_EQ(Width(background), 110.0f + 0.25f * (380.0f - 110.0f));
    EXPECT_FLOAT_EQ(Width(fill), Width(background));
}

TEST_F(StatBarTest, ALongValueWidensTheMinimumButShowsShortText) {
    bar->SetMinMaxStatValue(0, 20000);
    bar->UpdateStats(12500, 20000);
    // Five digits give 80 + 5 * 10 = 130. The minimum follows the plain number, not the shorter
    // text on show.
    EXPECT_FLOAT_EQ(bar->MinSizeWithText(), 130.0f);
    EXPECT_NE(text->GetText(), "12500");
}

TEST_F(StatBarTest, EmptyRangesAndZeroValuesNeverGiveNaN) {
    // Equal range ends and a zero maximum would both lead to a division by zero if taken
    // literally.
    bar->SetMinMaxStatValue(0, 0);
    bar->UpdateStats(0, 0);
    EXPECT_FALSE(std::isnan(Width(background)));
    EXPECT_FALSE(std::isnan(Width(fill)));
    EXPECT_FLOAT_EQ(Width(fill), 0.0f);
    bar->UpdateStats(5, 0);
    EXPECT_FALSE(std::isnan(Width(background)));
    EXPECT_FLOAT_EQ(Width(fill), Width(background)) << "a stat without a maximum shows as full";
}

TEST_F(StatBarTest, ALossLeavesATrailingStripThatCatchesUpAfterAQuarterSecond) {
    bar->SetMinMaxStatValue(0, 100);
    bar->UpdateStats(80, 100);
    // One second lets the strip settle after the first update, so that the width noted next is a
    // resting one.
    Tick(64);
    const float before = Width(fill);
    bar->UpdateStats(50, 100);
    EXPECT_FLOAT_EQ(Width(fill), Width(background) * 0.5f) << "the fill jumps at once";
    EXPECT_FLOAT_EQ(Width(minus), before);
    // 15 frames are about 0.23 s, still within the wait. The 40 that follow bring the total to
    // about 0.86 s, past the 0.75 s of wait and movement together.
    Tick(15);
    EXPECT_FLOAT_EQ(Width(minus), before) << "the strip waits 0.25 s";
    Tick(40);
    EXPECT_FLOAT_EQ(Width(minus), Width(fill)) << "then follows over 0.5 s";
}

TEST_F(StatBarTest, ABonusFightSpawnsTheBonusBarForTheEnemy) {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Root");
    auto* bars = root->AddComponent<GameBars>();
    bars->SetTemplates(Engine::RectTransform::Of(root), GameBars::DefaultTemplate(GameBarType::Player),
                       GameBars::DefaultTemplate(GameBarType::Boss),
                       GameBars::DefaultTemplate(GameBarType::Bonus), nullptr);
    auto stats = [](int damage, int health) {
        return std::make_shared<Core::Entities::ManualStats>(
            Core::Equipment::ManualStatsData(damage, health));
    };
    const auto hero = stats(10, 100);
    // The last argument picks the bonus template over the boss one. The enemy's 400 health beats
    // the hero's 100, so its bar gets the full length.
    bars->Init(hero, stats(14, 400), true);
    EXPECT_EQ(bars->BossGameBar()->GetGameObject()->Name(), "BonusBar");
    EXPECT_FLOAT_EQ(Width(bars->BossGameBar()->HealthBar()->Background()), 380.0f);
    // Changes the shared stat object itself; no call to the bars follows, so the new text can only
    // come from their listening to it.
    hero->HealthPointsStat()->SetRawValue(40.0f);
    EXPECT_EQ(bars->PlayerGameBar()->HealthBar()->ValueText()->GetText(), "40") << "the bar follows the stat";
    // A second Init on the same bars must replace the enemy bar, not keep the bonus one.
    bars->Init(hero, stats(14, 400), false);
    EXPECT_EQ(bars->BossGameBar()->GetGameObject()->Name(), "BossBar");
}

} // namespace
