/*
 * Plays duels in a started game and steps time by frames, so that turn order, delays, the offer
 * and the outcome are checked in sequence. A test picks the level, starts the battle, then acts
 * through a tap, direct damage or an answer to the offer. Results are read from fighter health,
 * the gauge, the battle's won and lost events, the analytics list and the recorded panel requests.
 * Analytics record an outcome at once, whereas the battle's own event follows two seconds later.
 */
#include "game/gameplay/battle/Battle.h"

#include "engine/core/GameObject.h"
#include "engine/services/PublisherSdk.h"
#include "game/gameplay/entities/attack/EntityAttack.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "game/shell/configs/BossFightModeConfig.h"
#include "game/shell/heroes/SwitchCharacterService.h"
#include "game/shell/levels/GameLevelsManager.h"
#include "game/support/ShellTest.h"
#include "game/ui/input/InstantClickNotifier.h"
#include "game/ui/panels/GamePanelData.h"
#include "game/ui/panels/GameUIManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Core::Battles;
using Orvelle::Testing::ShellTest;

namespace {

/// Keeps the panel requests instead of loading panels.
class RecordingUIManager final : public UI::Panels::GameUIManager {
public:
    using UiManager::ShowUiPanel;
    // An override hides the base's other overloads of the same name, so the using declaration
    // above is what keeps them callable on this class.
    void ShowUiPanel(const std::string& panelName, bool unloadCurrentOtherPanels,
                     std::shared_ptr<Orvelle::Core::Ui::UIData> data) override {
        shown.push_back(panelName + (unloadCurrentOtherPanels ? " closing others" : " keeping others"));
        // Holding the record keeps the offer alive, so a test can answer it long after the panel
        // was requested.
        records.push_back(std::move(data));
    }

    std::vector<std::string> shown;
    std::vector<std::shared_ptr<Orvelle::Core::Ui::UIData>> records;
};

class Boss final : public Core::Entities::Entity {};

/// A duel on the started game's level road, with fighters whose attacks land at once (no
/// animator), a tap area and a gauge, on a runner of the test's own.
class BattleTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        // A failed start-up ends SetUp here, and the test body is then not run, so no test meets
        // the null fighters.
        ASSERT_TRUE(RunStartUp());
        ui.Construct(Resolve<Core::Levels::GameLevelsManager>(),
                     Resolve<Core::Heroes::SwitchCharacterService>());
        Engine::GameObject* arena = Engine::GameObject::Create("Duel");
        runner = arena->AddComponent<Core::Bootstrap::RoutineRunner>();
        click = arena->AddComponent<UI::Input::InstantClickNotifier>();
        scale = arena->AddComponent<ImpactScaleData::ImpactScale>();
        hero = Fighter<Core::Entities::Player::BossFightingPlayer>("Hero", 10, 30);
        boss = Fighter<Boss>("Boss", 20, 100);
    }
    // Builds a fighter with fixed numbers, giving it its attack and stats before InitAttack is
    // called. The hero gets 10 damage and 30 health, the boss 20 and 100, and the expected values
    // in the tests follow from these.
    template <class T>
    T* Fighter(const char* name, int damage, int health) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* fighter = object->AddComponent<T>();
        fighter->SetAttack(object->AddComponent<Core::Entities::EntityAttack>());
        fighter->SetStats(
            std::make_shared<Core::Entities::ManualStats>(Core::Equipment::ManualStatsData(damage, health)));
        fighter->InitAttack(0.1f);
        return fighter;
    }
    // Each test calls this before StartDuel, since the level's index and fight mode decide whether
    // an offer can be made.
    void UseLevel(int index) { Resolve<Core::Levels::GameLevelsManager>().SetCurrentLevelIndex(index); }
    void StartDuel() {
        battle = std::make_unique<Battle>(*hero, *boss, scale, click, *runner, ui);
        battle->StartBattle();
    }
    // Takes 60 frames as a second and adds one, so the moment asked for is passed and not just
    // reached: 0.5 s runs 31 frames.
    void RunSeconds(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
    [[nodiscard]] float Health(const Core::Entities::Entity* entity) const {
        return entity->Stats()->HealthPointsStat()->RawValue();
    }
    [[nodiscard]] int Events(const std::string& name) const {
        const auto& events = Engine::PublisherSdk::AnalyticsEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.Event == name; }));
    }
    // Finds the first extra-hit request, or null if there was none. The list in ui still owns the
    // record, so the pointer must not be deleted or outlive it.
    [[nodiscard]] UI::Panels::ExtraHitUIData* Offer() const {
        for (const auto& record : ui.records) {
            if (auto* offer = dynamic_cast<UI::Panels::ExtraHitUIData*>(record.get())) {
                return offer;
            }
        }
        return nullptr;
    }

    RecordingUIManager ui;
    Core::Bootstrap::RoutineRunner* runner = nullptr;
    UI::Input::InstantClickNotifier* click = nullptr;
    ImpactScaleData::ImpactScale* scale = nullptr;
    Core::Entities::Player::BossFightingPlayer* hero = nullptr;
    Boss* boss = nullptr;
    // As the last member it is destroyed before ui, which was handed to it.
    std::unique_ptr<Battle> battle;
};

TEST_F(BattleTest, TurnsAlternateAndOnlyTheFirstTapOfTheHerosTurnCounts) {
    UseLevel(0);
    StartDuel();
    click->Clicked().Raise();
    EXPECT_FALSE(scale->IsSliding());
    EXPECT_EQ(Health(boss), 100.0f) << "a tap before the hero's turn does nothing";
    RunSeconds(0.5f);
    EXPECT_TRUE(scale->IsSliding()) << "the hero's turn runs the gauge";
    // The gauge is set right before the tap, with no frame in between to move it. At 0 the factor
    // is 2.0, so the boss loses 10 * 2 = 20.
    scale->SetT(0.0f);
    click->Clicked().Raise();
    EXPECT_FALSE(scale->IsSliding());
    EXPECT_EQ(Health(boss), 80.0f) << "10 at x2.0";
    click->Clicked().Raise();
    EXPECT_EQ(Health(boss), 80.0f) << "later taps of the turn do nothing";
    RunSeconds(1.5f);
    EXPECT_LT(Health(hero), 30.0f) << "1.5 s after the tap the boss strikes back";
    // The boss deals 20 times a factor of at most 2, so up to 40 is lost and the health may go
    // below zero.
    EXPECT_GE(Health(hero), 30.0f - 40.0f);
    click->Clicked().Raise();
    EXPECT_EQ(Health(boss), 80.0f) << "a tap in the boss's turn does nothing";
    RunSeconds(1.5f);
    // A hit of 30 or more kills the hero, and then the gauge need not run again.
    EXPECT_TRUE(scale->IsSliding() || hero->IsDead());
}

TEST_F(BattleTest, TheEnemysDeathReportsTheWinOnceTwoSecondsLater) {
    UseLevel(0);
    // 5 health is below the hero's plain damage of 10, so the tap kills wherever the gauge stands.
    boss->Stats()->HealthPointsStat()->SetRawValue(5.0f);
    StartDuel();
    int won = 0;
    int lost = 0;
    auto wonSub = battle->PlayerWon().Subscribe([&] { ++won; });
    auto lostSub = battle->PlayerLost().Subscribe([&] { ++lost; });
    RunSeconds(0.5f);
    click->Clicked().Raise();
    EXPECT_TRUE(boss->IsDead());
    EXPECT_EQ(Events("level_completed"), 1);
    EXPECT_TRUE(battle->IsFinished());
    RunSeconds(1.9f);
    EXPECT_EQ(won, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(won, 1);
    // The hero is killed after the win has been reported, and three seconds give a wrong loss time
    // to appear.
    hero->ApplyDamage(1000);
    RunSeconds(3.0f);
    EXPECT_EQ(lost, 0) << "the outcome is final";
    EXPECT_EQ(Events("level_failed"), 0);
    EXPECT_TRUE(ui.shown.empty()) << "no offer once the duel is decided";
}

TEST_F(BattleTest, NoOfferOnLevelOneOfABossFight) {
    UseLevel(0);
    // 5 health is within the best hit of 20, so the level index alone rules the offer out.
    boss->Stats()->HealthPointsStat()->SetRawValue(5.0f);
    StartDuel();
    int lost = 0;
    auto lostSub = battle->PlayerLost().Subscribe([&] { ++lost; });
    hero->ApplyDamage(1000);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Events("level_failed"), 1);
    RunSeconds(2.1f);
    EXPECT_EQ(lost, 1);
}

TEST_F(BattleTest, TheOffersAnswersRunOnceAndTheOfferIsMadeOnce) {
    UseLevel(3);
    // The level's data is checked first. The boss's 100 health is beyond the best hit of 20, so
    // only a bonus fight can bring an offer here.
    ASSERT_TRUE(dynamic_cast<const Core::Configs::Modes::BonusFightModeConfig*>(
        Resolve<Core::Levels::GameLevelsManager>().CurrentLevel().FightModeConfig()));
    StartDuel();
    int lost = 0;
    auto lostSub = battle->PlayerLost().Subscribe([&] { ++lost; });
    RunSeconds(0.5f);
    hero->ApplyDamage(1000);
    UI::Panels::ExtraHitUIData* offer = Offer();
    ASSERT_NE(offer, nullptr) << "a bonus fight offers the extra hit at the first death";
    EXPECT_EQ(ui.shown, std::vector<std::string>{"ExtraHit keeping others"});
    EXPECT_FALSE(scale->IsSliding()) << "the gauge stands still while the offer is shown";
    EXPECT_TRUE(battle->IsWatchedAds());

    offer->Reward();
    offer->Reward();
    offer->Skip();
    EXPECT_EQ(Health(hero), 1.0f) << "revived once with 1 health";
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(Events("level_failed"), 0) << "the late refusal does nothing";
    RunSeconds(2.1f);
    EXPECT_TRUE(scale->IsSliding()) << "2 s after the revival the hero's turn comes";

    // The revival left 1 health, so 5 damage is enough for the second death.
    hero->ApplyDamage(5);
    EXPECT_EQ(ui.shown.size(), 1u) << "the second death brings no offer";
    EXPECT_EQ(Events("level_failed"), 1);
    RunSeconds(2.1f);
    EXPECT_EQ(lost, 1);
    // The old offer is refused once more after the loss, and the failure must not be recorded
    // twice.
    offer->Skip();
    EXPECT_EQ(Events("level_failed"), 1);
}

TEST_F(BattleTest, RefusingTheOfferLosesTheLevel) {
    UseLevel(3);
    StartDuel();
    int lost = 0;
    auto lostSub = battle->PlayerLost().Subscribe([&] { ++lost; });
    hero->ApplyDamage(1000);
    ASSERT_NE(Offer(), nullptr);
    Offer()->Skip();
    Offer()->Reward();
    EXPECT_TRUE(hero->IsDead()) << "the late reward does nothing";
    EXPECT_EQ(Events("level_failed"), 1);
    RunSeconds(2.1f);
    EXPECT_EQ(lost, 1);
}

TEST_F(BattleTest, DisposingEndsEveryDelayAndAnswer) {
    UseLevel(3);
    StartDuel();
    int outcomes = 0;
    auto wonSub = battle->PlayerWon().Subscribe([&] { ++outcomes; });
    auto lostSub = battle->PlayerLost().Subscribe([&] { ++outcomes; });
    hero->ApplyDamage(1000);
    ASSERT_NE(Offer(), nullptr);
    // The shared copy keeps the answers callable after the battle is gone. The casts below rely on
    // the offer being the first recorded request.
    auto offer = ui.records.front();
    battle->Dispose();
    static_cast<UI::Panels::ExtraHitUIData&>(*offer).Skip();
    battle.reset();
    // The battle no longer exists, so this answer must not reach into it. The three seconds that
    // follow outlast the two-second delay, so an outcome still pending would show in the count.
    static_cast<UI::Panels::ExtraHitUIData&>(*offer).Reward();
    RunSeconds(3.0f);
    EXPECT_EQ(outcomes, 0);
    EXPECT_EQ(Events("level_failed"), 0);
}

} // namespace
