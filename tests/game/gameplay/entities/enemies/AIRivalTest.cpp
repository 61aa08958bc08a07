/*
 * Builds a small platform from a table of stands, puts the computer rival in front of it and
 * checks what it plans, when it buys and how it recovers from lost targets. Control goes round
 * between two states: collecting money plans a queue of pedestals and the sum needed, buying works
 * through that queue, and a used-up queue leads back to planning. The settings give one outcome a
 * chance of 100, which makes the plans repeatable. Settings have to be changed before Build,
 * because the rival makes its first plan in there. The rival, the platform and the pedestals exist
 * only after Build.
 */
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Json.h"
#include "game/gameplay/entities/enemies/AIBossPlayers.h"
#include "game/gameplay/entities/enemies/ai/BuyingItemsState.h"
#include "game/gameplay/entities/enemies/ai/CollectingBoostersState.h"
#include "game/gameplay/entities/enemies/ai/CollectingMoneyState.h"
#include "game/gameplay/money/ResourcesBackpack.h"
#include "game/gameplay/platforms/DefaultEquippingPlatform.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "game/gameplay/templates/PedestalTemplates.h"
#include "game/shell/configs/PedestalLayoutConfig.h"
#include "game/shell/configs/WeaponEquipmentItemConfig.h"
#include "game/shell/tools/Timer.h"
#include "game/support/ExactFrameTest.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace Core::Entities::Enemies {
namespace {

using Configs::Equipment::EquipmentItemConfig;
using Configs::Equipment::WeaponEquipmentItemConfig;
using Configs::Equipment::WeaponType;
using Engine::GameObject;
using Environment::EquipmentItemPedestal;

template <class T>
T Config(const std::string& json) {
    return Engine::Json::FromText<T>(json);
}

/// One pedestal of the test platform: its price, its kind and whether it can be bought.
struct Stand {
    int price;
    WeaponType kind = WeaponType::None;
    // Build turns these into pedestal data: Locked asks for level 9 instead of 1, Reward sets the
    // reward flag, and Sold raises the sale after the item is in place. Open is the default, so
    // `{40}` is an ordinary stand for 40.
    enum { Open, Sold, Reward, Locked } state = Open;
};

/// The game's rival on a platform whose pedestals stand in a row along z (each at its own depth,
/// the first nearest), with a stage timer of 60 s counting.
class AIRivalTest : public Orvelle::Testing::ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        // Layer names are shared by the whole process. They are reset here and again in TearDown,
        // so a test neither inherits names nor leaves its own behind.
        Engine::LayerMask::ResetLayerNames();
        Templates::RegisterGameTemplates(templates);
        // Bound in the application's container as well as in the test's own, so a lookup through
        // either one finds the same templates.
        Engine::DiContainer::Application().Bind<Engine::ObjectTemplates>().FromInstance(&templates);
        container.Bind<Engine::ObjectTemplates>().FromInstance(&templates);
        timer = std::make_shared<Tools::Timer>(*runner, 60.0f);
        container.Bind<Tools::Timer>().FromInstance(timer);
        // A single entry with chance 100 leaves nothing to luck: prices from 0 to 1000 are
        // accepted, the money target is the exact price (factor 1), a plan holds one item and
        // boosters are ignored. A test that needs another band replaces the entry before Build.
        settings.ChoiceItemsByPriceChances = Tools::PercentValuesMap<Tools::FloatRange>({{100, {0, 1000}}});
        settings.CalculationMoneyMistakeChances = Tools::PercentValuesMap<float>({{100, 1.0f}});
        settings.ChoiceManyItemsToByChance = Tools::PercentValuesMap<int>({{100, 1}});
        settings.CollectBoosterChance = 0.0f;
    }
    void TearDown() override {
        ExactFrameTest::TearDown();
        Engine::LayerMask::ResetLayerNames();
    }

    /// The platform with `stands`, then the rival at the origin, free to move, planning at once.
    void Build(const std::vector<Stand>& stands) {
        // The configs are kept in the fixture, each in its own allocation, so their addresses hold
        // while the vector grows and for as long as pedestals show items made from them.
        items.clear();
        for (const Stand& stand : stands) {
            items.push_back(std::make_unique<WeaponEquipmentItemConfig>(Config<WeaponEquipmentItemConfig>(
                R"({"_stats": {"_damage": 1, "_healthPoints": 1}, "_part": 1, "_price": )" +
                std::to_string(stand.price) + R"(, "WeaponType": )" +
                std::to_string(static_cast<int>(stand.kind)) + "}")));
        }
        Engine::ObjectTemplate layout("VikingPlatform", [&](GameObject& root) {
            Configs::Environment::PedestalLayoutConfig places;
            for (size_t i = 0; i < stands.size(); ++i) {
                // Stand i gets a place on either side at z = 3i + 3, so the third stand is at z =
                // 9.
                for (float x : {-6.0f, 6.0f}) {
                    Configs::Environment::PedestalPlace place;
                    place.X = x;
                    place.Z = 3.0f * static_cast<float>(i) + 3.0f;
                    place.RequirementLevel = stands[i].state == Stand::Locked ? 9 : 1;
                    place.IsRewardPedestal = stands[i].state == Stand::Reward;
                    places.Pedestals.push_back(place);
                }
            }
            Templates::Pedestals(root, places, {});
            root.AddComponent<Environment::DefaultEquippingPlatform>();
        });
        platform = Engine::Instantiate(layout)->GetComponent<Environment::DefaultEquippingPlatform>();
        // Only the right-hand pedestal of each pair is kept, so the row reads like the table.
        pedestals.clear();
        for (EquipmentItemPedestal* pedestal : platform->EquipmentItemPedestals()) {
            if (pedestal->GetTransform()->Position().x < 0) {
                // Removed immediately, because the platform is asked for its list again just below
                // and must not report these any more.
                Engine::Object::DestroyImmediate(pedestal->GetGameObject());
            }
        }
        // From here on a pedestal's index is taken to be its stand's index; the items and states
        // are matched by it.
        for (EquipmentItemPedestal* pedestal : platform->EquipmentItemPedestals()) {
            pedestals.push_back(pedestal);
        }
        for (size_t i = 0; i < pedestals.size(); ++i) {
            Equipment::EquipmentItemData data(*items[i]);
            pedestals[i]->Reinit(data, stands[i].state == Stand::Locked ? 9 : 1, 1);
            // Done before the rival exists, so that its first plan already finds the pedestal
            // sold.
            if (stands[i].state == Stand::Sold) {
                ForceSold(*pedestals[i]);
            }
        }
        // The rival comes last: Init needs a platform whose pedestals already have their prices,
        // as planning starts at once.
        rival = templates.Instantiate("AIRival", nullptr, container)->GetComponent<AIBossPlayer>();
        rival->Init({10, 100, 5.0f, 1.0f}, settings, *platform, nullptr, nullptr);
        timer->Launch();
        rival->SetMayMove(true);
    }
    /// Sells the pedestal to a stand-in buyer's items backpack.
    void ForceSold(EquipmentItemPedestal& pedestal) {
        auto* seller = pedestal.Seller();
        ASSERT_NE(seller, nullptr);
        // Raising the seller's own completion event sells the pedestal without a buyer, money or
        // ticks. The asserts around it leave this helper alone on failure; the calling test runs
        // on.
        seller->OnCompleted.Raise(nullptr);
        ASSERT_TRUE(pedestal.IsSold());
    }
    AIMovementStateMachine& Machine() const { return *rival->Movement()->StateMachine(); }
    CollectingMoneyState& Collecting() const { return Machine().CollectingMoney(); }
    // Sets the amount carried and does not add to it, so a second call replaces the first.
    void Carry(int money) { rival->ResourcesBackpack()->ResourcesCount().SetValue(money); }
    // Gives -1 for null too, which is how a case table writes "nothing chosen".
    int IndexOf(const EquipmentItemPedestal* pedestal) const {
        for (size_t i = 0; i < pedestals.size(); ++i) {
            if (pedestals[i] == pedestal) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Engine::ObjectTemplates templates;
    Engine::DiContainer container;
    std::shared_ptr<Tools::Timer> timer;
    Configs::Modes::AIIntelligenceSettings settings;
    std::vector<std::unique_ptr<WeaponEquipmentItemConfig>> items;
    Environment::DefaultEquippingPlatform* platform = nullptr;
    std::vector<EquipmentItemPedestal*> pedestals;
    AIBossPlayer* rival = nullptr;
};

// One row of the choice table. `chosen` and `wantedAfter` run in parallel, and the test loops over
// the length of `chosen`, so `wantedAfter` must have at least as many entries.
struct ChoiceCase {
    const char* name;
    std::vector<Stand> stands;
    Tools::FloatRange band;
    /// The pedestals chosen by three calls in a row (-1: none), and the wanted kind after each.
    std::vector<int> chosen;
    std::vector<WeaponType> wantedAfter;
};

class AIRivalChoiceTest : public AIRivalTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AIRivalChoiceTest, ThePlanTakesTheWantedKindInTheBandElseTheCheapestOther) {
    const ChoiceCase& c = GetParam();
    // Set ahead of Build, since the machine inside it plans with these settings too.
    settings.ChoiceItemsByPriceChances = Tools::PercentValuesMap<Tools::FloatRange>({{100, c.band}});
    Build(c.stands);
    // The machine planned once on entering; plan from a fresh wanted kind.
    CollectingMoneyState fresh(Machine(), *platform, *rival->Movement(), settings,
                               *rival->ResourcesBackpack(), timer.get());
    // Nothing is bought between the calls, so a pedestal chosen once can be chosen again. What
    // carries over from call to call is the wanted kind.
    for (size_t i = 0; i < c.chosen.size(); ++i) {
        EXPECT_EQ(IndexOf(fresh.DefineTargetPedestal()), c.chosen[i]) << "call " << i;
        EXPECT_EQ(fresh.RequireWeaponType(), c.wantedAfter[i]) << "call " << i;
    }
}

using W = WeaponType;
// The wanted kind starts at None and flips between None and Melee when a pedestal of that kind is
// found. In the first case the calls take the None at 50, the Melee at 60, then the None again. In
// the second, the None costs 300 and is outside 0 to 100, so the cheapest other, the Range at 80,
// is taken and the wanted kind stays. In the third, Melee is wanted after the first call but
// absent, so the Range at 30 serves as the fallback.
INSTANTIATE_TEST_SUITE_P(
    Choices, AIRivalChoiceTest,
    ::testing::Values(
        ChoiceCase{"ArmourThenMeleeThenArmour",
                   {{50, W::None}, {60, W::Melee}},
                   {0, 100},
                   {0, 1, 0},
                   {W::Melee, W::None, W::Melee}},
        ChoiceCase{"NoWantedKindInTheBandFallsBackToTheCheapestWithoutFlipping",
                   {{300, W::None}, {80, W::Range}, {120, W::Melee}},
                   {0, 100},
                   {1, 1},
                   {W::None, W::None}},
        ChoiceCase{"ARangedWeaponIsNeverTheWantedKind",
                   {{30, W::Range}, {50, W::None}},
                   {0, 100},
                   {1, 0},
                   {W::Melee, W::Melee}},
        ChoiceCase{"SoldRewardAndLockedPedestalsAreNeverChosen",
                   {{10, W::None, Stand::Sold}, {20, W::None, Stand::Reward}, {30, W::None, Stand::Locked}},
                   {0, 100},
                   {-1},
                   {W::None}},
        ChoiceCase{"TheBandIncludesBothEnds", {{100, W::None}, {40, W::None}}, {100, 100}, {0}, {W::Melee}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the money table: the prices of a plan, the factor for the rival's miscalculation, and
// the whole sum it will wait for.
struct MoneyCase {
    const char* name;
    std::vector<int> prices;
    float factor;
    int expected;
};

class AIRivalMoneyTest : public AIRivalTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(AIRivalMoneyTest, TheMoneyNeededIsThePlansPricesTimesTheMistakeTruncated) {
    const MoneyCase& c = GetParam();
    std::vector<Stand> stands;
    for (int price : c.prices) {
        stands.push_back({price});
    }
    Build(stands);
    // All the pedestals form the plan here, whatever the rival itself chose in Build.
    CollectingMoneyState::PedestalQueue queue(pedestals.begin(), pedestals.end());
    EXPECT_EQ(CollectingMoneyState::TargetMoneyFor(queue, c.factor), c.expected);
}

// Serves as the target that no purse reaches, and as the ceiling for sums too big for an int.
constexpr int Largest = std::numeric_limits<int>::max();
// Worked through: (40 + 60) * 0.9 = 90, and 33 * 1.5 = 49.5 is cut to 49. An empty plan must not
// give 0, which any rival could pay at once. The two dear prices add up to 19 more than the
// largest int even before the factor, so the result has to stop at the limit instead of turning
// negative.
INSTANTIATE_TEST_SUITE_P(
    Money, AIRivalMoneyTest,
    ::testing::Values(MoneyCase{"TooEarly", {40, 60}, 0.9f, 90}, MoneyCase{"TooLate", {40, 60}, 1.25f, 125},
                      MoneyCase{"Truncated", {33}, 1.5f, 49},
                      MoneyCase{"AnEmptyPlanNeverHasEnough", {}, 1.0f, Largest},
                      MoneyCase{
                          "DearPlansDoNotWrapAround", {Largest / 2 + 10, Largest / 2 + 10}, 1.2f, Largest}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIRivalTest, AnEmptyChoiceKeepsTheRivalCollectingWithAnUnreachableTarget) {
    Build({{10, W::None, Stand::Sold}});
    EXPECT_TRUE(Collecting().TargetPedestals().empty());
    EXPECT_EQ(Collecting().TargetMoney(), Largest);
    // Far more than the sold item's price of 10, so it is the empty plan that keeps the rival
    // collecting, not a lack of money.
    Carry(1000);
    Tick(5);
    // The cast gives null when another state is active, so this checks the kind of state and the
    // very object at once.
    EXPECT_EQ(dynamic_cast<CollectingMoneyState*>(Machine().Active()), &Collecting());
}

TEST_F(AIRivalTest, WithEnoughMoneyForThePlanTheRivalGoesBuying) {
    Build({{40}});
    ASSERT_EQ(Collecting().TargetPedestals().size(), 1u);
    // One short of the target, which is exactly 40 with the factor of 1. Carrying 40 is then
    // enough: equality counts.
    Carry(39);
    Tick(3);
    EXPECT_EQ(dynamic_cast<CollectingMoneyState*>(Machine().Active()), &Collecting());
    Carry(40);
    Tick(3);
    EXPECT_EQ(dynamic_cast<BuyingItemsState*>(Machine().Active()), &Machine().BuyingItems());
    EXPECT_EQ(Machine().BuyingItems().ActiveTargetPedestal(), pedestals[0]);
}

TEST_F(AIRivalTest, InTheLastSecondsItBuysEverythingItCanAffordInPlatformOrder) {
    Build({{20}, {40}, {25}});
    // The countdown is ended first, so that the time set by hand on the next line stays as it is
    // during the ticks.
    timer->Dispose();
    timer->CurrentTime.SetValue(4.0f);
    // Each price is compared with the 30 by itself: 20 and 25 both pass although together they
    // cost 45, while 40 does not. The usual limit of one item per plan no longer applies here.
    Carry(30);
    Tick(2);
    ASSERT_EQ(dynamic_cast<BuyingItemsState*>(Machine().Active()), &Machine().BuyingItems());
    EXPECT_EQ(Machine().BuyingItems().ActiveTargetPedestal(), pedestals[0]);
    EXPECT_EQ(Machine().BuyingItems().QueuedCount(), 1u) << "the 25 one next; the 40 one is beyond 30";
}

TEST_F(AIRivalTest, ATargetBoughtByAnyoneMovesTheRivalOnAtOnceAndItsSubscriptionEnds) {
    Build({{20}, {25}});
    // Entered by hand with a ready queue, which skips the wait for money. The rival carries
    // nothing, so this test must not tick: an update would drop the targets as too dear.
    Machine().Enter<BuyingItemsState>(CollectingMoneyState::PedestalQueue{pedestals[0], pedestals[1]});
    BuyingItemsState& buying = Machine().BuyingItems();
    EXPECT_EQ(buying.SubscribedCount(), 2u);
    ForceSold(*pedestals[0]);
    // No tick lies between the sale and this check, so the switch has to happen inside the sale's
    // own event.
    EXPECT_EQ(buying.ActiveTargetPedestal(), pedestals[1]);
    EXPECT_EQ(buying.SubscribedCount(), 1u);
    ForceSold(*pedestals[1]);
    EXPECT_EQ(dynamic_cast<CollectingMoneyState*>(Machine().Active()), &Collecting())
        << "a used-up plan plans anew";
    EXPECT_EQ(buying.SubscribedCount(), 0u);
}

TEST_F(AIRivalTest, APedestalGoneWhileTargetedIsDroppedWithoutACrash) {
    Build({{20}, {25}});
    // Enough for either stand, so the switch below is due to the lost pedestal and not to its
    // price.
    Carry(100);
    Machine().Enter<BuyingItemsState>(CollectingMoneyState::PedestalQueue{pedestals[0], pedestals[1]});
    // The object disappears without a sale event, so the state has to notice the loss itself on
    // its next update.
    Engine::Object::DestroyImmediate(pedestals[0]->GetGameObject());
    Tick(2);
    EXPECT_EQ(Machine().BuyingItems().ActiveTargetPedestal(), pedestals[1]);
}

// `distance` is measured from the buying point along x, and `stands` tells whether the rival
// should have no speed there.
struct RangeCase {
    const char* name;
    float distance;
    bool stands;
};

class AIRivalRangeTest : public AIRivalTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AIRivalRangeTest, AtTheBuyPointTheRivalStandsStillSoTheSellerCanTakeTheMoney) {
    const RangeCase& c = GetParam();
    Build({{20}});
    Carry(100);
    Machine().Enter<BuyingItemsState>(CollectingMoneyState::PedestalQueue{pedestals[0]});
    const Engine::Vector3 at = pedestals[0]->BuyingPosition();
    // The height of 5 is deliberate: the range has to be measured on the ground. With height
    // counted, even the "Within" case would be more than 5 away and the rival would keep walking.
    rival->GetTransform()->SetPosition({at.x - c.distance, 5.0f, at.z});
    // A single decision without a frame, so that physics cannot move the rival before its velocity
    // is read.
    Machine().UpdateMachine();
    EXPECT_EQ(rival->GetComponent<Engine::Rigidbody>()->Velocity().Magnitude() == 0.0f, c.stands);
}

// The two cases sit on either side of the limit: 1.2 itself still counts as arrived.
INSTANTIATE_TEST_SUITE_P(Range, AIRivalRangeTest,
                         ::testing::Values(RangeCase{"Within", 1.2f, true},
                                           RangeCase{"Beyond", 1.21f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIRivalTest, WithoutMoneyItDropsItsTargetsOneAfterAnother) {
    Build({{20}, {25}});
    Machine().Enter<BuyingItemsState>(CollectingMoneyState::PedestalQueue{pedestals[0], pedestals[1]});
    // With an empty purse, one update gives up one target. The second update empties the queue and
    // sends the machine back to collecting.
    Machine().UpdateMachine();
    EXPECT_EQ(Machine().BuyingItems().ActiveTargetPedestal(), pedestals[1]);
    Machine().UpdateMachine();
    EXPECT_EQ(dynamic_cast<CollectingMoneyState*>(Machine().Active()), &Collecting());
}

TEST_F(AIRivalTest, TheRivalWalksToThePlannedPedestalPaysItsPriceOnceAndWearsTheItem) {
    Build({{40}, {1000}});
    rival->GetTransform()->SetPosition({6.0f, 0.0f, -2.0f});
    Carry(100);
    bool sold = false;
    // The subscription lasts as long as this variable, so it has to stay in scope while the
    // runtime runs.
    Engine::Subscription watching = pedestals[0]->BuyCompleted.Subscribe(
        [&](EquipmentItemPedestal*, Environment::TextEquipmentItemView*) { sold = true; });
    ASSERT_TRUE(runtime->RunUntil([&] { return sold; }));
    // 100 carried less the price of 40, taken a single time.
    EXPECT_EQ(rival->ResourcesBackpack()->MoneyCount(), 60);
    ASSERT_EQ(rival->ItemsBackpack()->EquipmentItems().size(), 1u);
    // 100 from Init plus the 1 that Build writes into each item's config gives 101.
    EXPECT_EQ(rival->Stats()->HealthPointsStat()->RawValue(),
              100.0f + static_cast<float>(pedestals[0]->EquipmentItemData().Stats().HealthPoints()))
        << "the item's stats are the rival's";
    EXPECT_FALSE(pedestals[1]->IsSold()) << "never more than it carries";
    // The 60 left would pay the 40 again, so it is the sold pedestal that keeps the rival from a
    // second purchase, not its purse.
    Tick(120);
    EXPECT_EQ(rival->ItemsBackpack()->EquipmentItems().size(), 1u) << "the same item is never bought twice";
}

TEST_F(AIRivalTest, AFrozenRivalNeitherDecidesNorMovesAndItsCoinsWait) {
    Build({{40}});
    // Build ends by letting the rival move, so it has to be frozen again. The 100 given next
    // covers the target of 40 and would otherwise send it buying.
    rival->SetMayMove(false);
    Carry(100);
    Tick(10);
    EXPECT_EQ(dynamic_cast<CollectingMoneyState*>(Machine().Active()), &Collecting());
    EXPECT_TRUE(rival->ResourcesBackpack()->IsLockCollecting());
    EXPECT_FALSE(rival->Movement()->IsMoving());
}

TEST_F(AIRivalTest, TheSharedRecordIsTheRivalsOwnStatsAndGrowsWithWhatItBuys) {
    Build({{40}});
    const auto shared = rival->GetSharedData();
    // The same object and not an equal copy, so later changes to the rival's stats show in the
    // record.
    EXPECT_EQ(shared->Stats(), rival->Stats());
    EXPECT_EQ(rival->GetSharedData(), shared);
    // Equipped directly, without a sale. The record was fetched before this, so it must follow the
    // backpack and not be a snapshot.
    rival->ItemsBackpack()->Equip(pedestals[0]->EquipmentItemData());
    EXPECT_EQ(shared->EquipmentItems.size(), 1u);
}

} // namespace
} // namespace Core::Entities::Enemies
