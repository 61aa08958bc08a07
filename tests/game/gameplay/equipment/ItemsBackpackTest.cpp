/*
 * Exercises the path of a bought item: weapons are given a hand in turn, the item is listed, the
 * owner's stats rise and the view builds a model on the anchor for that part. The view works from
 * templates and an anchor map, and the fixture gives the backpack its view and an owner before
 * anything is equipped. What an item added to the stats stays: replacing or removing it takes its
 * model away but not its gains. Destroyed models are looked at through Engine::Ref after a Tick,
 * when the reference has become null.
 */
#include "game/gameplay/equipment/ItemsBackpack.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/entities/Entity.h"
#include "game/gameplay/equipment/HandsEquipResolver.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Core::Equipment;
using Core::Configs::Equipment::WeaponType;
using Engine::GameObject;

namespace {

// Sets the weapon type before the stats because it decides which stat an item keeps: {4, 9} leaves
// 4 damage on a melee weapon and 9 health on an item of type None.
EquipmentItemData Item(std::string model, BodyPart part, ManualStatsData stats = {},
                       WeaponType weapon = WeaponType::None) {
    EquipmentItemData item;
    item.SetItemModelTemplate(std::move(model));
    item.SetPart(part);
    item.SetWeaponType(weapon);
    item.SetStats(stats);
    return item;
}

/// A hero with one anchor per hand and a helmet anchor, its view building models from two
/// registered templates.
class ItemsBackpackTest : public Orvelle::Testing::EngineTest {
protected:
    // The base set-up comes first because the rest creates game objects. The owner gets 10 health
    // and 3 damage, the starting numbers behind the totals expected in the tests, and it gets them
    // before the backpack is initialised with it.
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Sword", "Helmet"}) {
            templates.Register(name,
                               [](GameObject& root) { GameObject::Create("Mesh", root.GetTransform()); });
        }
        hero = GameObject::Create("Hero");
        for (const char* name : {"Right", "Left", "Head"}) {
            anchors.push_back(GameObject::Create(name, hero->GetTransform())->GetTransform());
        }
        view = hero->AddComponent<ItemsBackpackView>();
        view->SetTemplates(templates, container);
        view->Init({{BodyPart::RightHandWeapon, anchors[0]},
                    {BodyPart::LeftHandWeapon, anchors[1]},
                    {BodyPart::Helmet, anchors[2]}});
        owner = hero->AddComponent<Core::Entities::Entity>();
        owner->SetStats(std::make_shared<Core::Entities::ManualStats>(10, 3));
        backpack = hero->AddComponent<ItemsBackpack>();
        backpack->SetView(view);
        backpack->Init(owner);
    }

    Engine::ObjectTemplates templates;
    Engine::DiContainer container;
    GameObject* hero = nullptr;
    std::vector<Engine::Transform*> anchors;
    ItemsBackpackView* view = nullptr;
    Core::Entities::Entity* owner = nullptr;
    ItemsBackpack* backpack = nullptr;
};

// The resolver remembers the hand it gave last, so each call flips the answer, while InverseHand
// is static and gives right for left, and left for the other parts tried here.
TEST(HandsEquipResolverTest, StartsRightThenAlternatesAndInversesEveryOtherPartToTheLeft) {
    HandsEquipResolver resolver;
    EXPECT_EQ(resolver.GetSolvedHandPart(), BodyPart::RightHandWeapon);
    EXPECT_EQ(resolver.GetSolvedHandPart(), BodyPart::LeftHandWeapon);
    EXPECT_EQ(resolver.GetSolvedHandPart(), BodyPart::RightHandWeapon);
    EXPECT_EQ(HandsEquipResolver::InverseHand(BodyPart::LeftHandWeapon), BodyPart::RightHandWeapon);
    EXPECT_EQ(HandsEquipResolver::InverseHand(BodyPart::RightHandWeapon), BodyPart::LeftHandWeapon);
    EXPECT_EQ(HandsEquipResolver::InverseHand(BodyPart::Helmet), BodyPart::LeftHandWeapon);
    EXPECT_FALSE(HandsEquipResolver::IsHandPart(BodyPart::Gloves));
}

// Each weapon names the left hand, yet they land right, left, right: the authored hand is ignored
// in favour of the turn.
TEST_F(ItemsBackpackTest, WeaponsAlternateHandsWhateverHandTheyNameAndTheThirdReplacesTheFirst) {
    std::vector<std::pair<BodyPart, int>> raised;
    auto subscription = view->WeaponEquipped().Subscribe([&](BodyPart hand, const EquipmentItemData& item) {
        raised.emplace_back(hand, item.Stats().Damage());
    });

    backpack->Equip(Item("Sword", BodyPart::LeftHandWeapon, {1, 0}, WeaponType::Melee));
    Engine::Ref<ItemModel> first = view->TryGetItem(BodyPart::RightHandWeapon);
    backpack->Equip(Item("Sword", BodyPart::LeftHandWeapon, {2, 0}, WeaponType::Range));
    backpack->Equip(Item("Sword", BodyPart::LeftHandWeapon, {3, 0}, WeaponType::Melee));
    Tick();

    const std::vector<std::pair<BodyPart, int>> expected{
        {BodyPart::RightHandWeapon, 1}, {BodyPart::LeftHandWeapon, 2}, {BodyPart::RightHandWeapon, 3}};
    EXPECT_EQ(raised, expected);
    EXPECT_TRUE(first.Get() == nullptr) << "the third weapon takes the right hand from the first";
    ASSERT_NE(view->TryGetItem(BodyPart::RightHandWeapon), nullptr);
    ASSERT_NE(view->TryGetItem(BodyPart::LeftHandWeapon), nullptr);
    EXPECT_EQ(view->TryGetItem(BodyPart::RightHandWeapon)->GetTransform()->Parent(), anchors[0]);
    EXPECT_EQ(view->TryGetItem(BodyPart::LeftHandWeapon)->GetTransform()->Parent(), anchors[1]);
    EXPECT_EQ(view->HandWeapons().at(BodyPart::LeftHandWeapon), WeaponType::Range);
    EXPECT_EQ(view->HandWeapons().at(BodyPart::RightHandWeapon), WeaponType::Melee);
    // Base 3 plus 1, 2 and 3 makes 9: the first weapon's 1 still counts although its model has
    // been replaced.
    EXPECT_EQ(owner->Stats()->DamageStat()->RawValue(), 3 + 1 + 2 + 3);
}

TEST_F(ItemsBackpackTest, ASecondHelmetDestroysTheFirstAndIsWornOnTheHeadAnchorTurnedUpright) {
    backpack->Equip(Item("Helmet", BodyPart::Helmet, {0, 2}));
    Engine::Ref<ItemModel> first = view->TryGetItem(BodyPart::Helmet);
    backpack->Equip(Item("Helmet", BodyPart::Helmet, {0, 4}));
    Tick();

    EXPECT_TRUE(first.Get() == nullptr);
    ItemModel* worn = view->TryGetItem(BodyPart::Helmet);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->GetTransform()->Parent(), anchors[2]);
    // 270 degrees is the same turn as -90 about x; the angle is a computed float, so it is
    // compared with a tolerance.
    EXPECT_NEAR(worn->GetTransform()->LocalEulerAngles().x, 270.0f, 0.01f);
    EXPECT_EQ(worn->GetTransform()->LocalPosition(), (Engine::Vector3{0, 0, 0}));
    // The replaced helmet stays in the view's list, so two items are counted though one model is
    // worn.
    EXPECT_EQ(view->EquippedItems().size(), 2u);
}

struct StatCase {
    const char* name;
    EquipmentItemData item;
    bool customisation;
    float damage;
    float health;
};

TEST_F(ItemsBackpackTest, EquippingRaisesTheOwnersStatsAtOnceButCustomisationsAddNone) {
    // From 10 health and 3 damage: the weapon gives 3 + 4 = 7 and its 9 health is dropped, the
    // armour gives 10 + 5 = 15 and its 4 damage is dropped, and the customisation changes neither.
    const StatCase cases[] = {
        {"weapon", Item("Sword", BodyPart::RightHandWeapon, {4, 9}, WeaponType::Melee), false, 7, 10},
        {"armour", Item("Helmet", BodyPart::Helmet, {4, 5}), false, 3, 15},
        {"customisation", Item("Helmet", BodyPart::Helmet, {4, 5}), true, 3, 10},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh stats keep one row's gains out of the next, and must be set before subscribing
        // because the subscription is made on this object's own health stat.
        owner->SetStats(std::make_shared<Core::Entities::ManualStats>(10, 3));
        std::vector<float> healthSeen;
        auto subscription = owner->Stats()->HealthPointsStat()->ValueChanged().Subscribe(
            [&](float value, float, float) { healthSeen.push_back(value); });
        const size_t listed = backpack->EquipmentItems().size();

        if (c.customisation) {
            backpack->EquipCustomization(c.item);
        } else {
            backpack->Equip(c.item);
        }

        EXPECT_EQ(owner->Stats()->DamageStat()->RawValue(), c.damage);
        EXPECT_EQ(owner->Stats()->HealthPointsStat()->RawValue(), c.health);
        EXPECT_EQ(healthSeen.empty(), c.health == 10) << "the stat bars see a change through ValueChanged";
        EXPECT_EQ(backpack->EquipmentItems().size(), listed + 1);
        EXPECT_NE(view->TryGetItem(c.item.Part() == BodyPart::Helmet ? BodyPart::Helmet
                                                                     : BodyPart::RightHandWeapon),
                  nullptr);
    }
}

TEST_F(ItemsBackpackTest, TheSharedListReceivesTheItemsBoughtBeforeAndAfterItWasHandedOver) {
    backpack->Equip(Item("Helmet", BodyPart::Helmet, {0, 1}));
    auto shared = std::make_shared<std::vector<EquipmentItemData>>();
    // Items already listed are carried into the shared vector and later ones are added to it
    // directly, since the backpack now uses that vector as its own list.
    backpack->ShareList(shared);
    backpack->Equip(Item("Sword", BodyPart::RightHandWeapon, {2, 0}, WeaponType::Melee));

    ASSERT_EQ(shared->size(), 2u);
    EXPECT_EQ((*shared)[0].Part(), BodyPart::Helmet);
    EXPECT_EQ((*shared)[1].Part(), BodyPart::RightHandWeapon);
    EXPECT_EQ(&backpack->EquipmentItems(), shared.get());
}

TEST_F(ItemsBackpackTest, RemovingForgetsTheItemAndItsModelButKeepsTheStats) {
    const EquipmentItemData helmet = Item("Helmet", BodyPart::Helmet, {0, 5});
    backpack->Equip(helmet);
    Engine::Ref<ItemModel> model = view->TryGetItem(BodyPart::Helmet);
    // Items are matched by value and not by part alone: this one differs from the worn helmet only
    // in its health.
    backpack->Remove(Item("Helmet", BodyPart::Helmet, {0, 6})); // not listed: nothing happens
    EXPECT_EQ(backpack->EquipmentItems().size(), 1u);

    backpack->Remove(helmet);
    Tick();

    EXPECT_TRUE(backpack->EquipmentItems().empty());
    EXPECT_TRUE(view->EquippedItems().empty());
    EXPECT_TRUE(model.Get() == nullptr);
    EXPECT_EQ(owner->Stats()->HealthPointsStat()->RawValue(), 15);
}

TEST_F(ItemsBackpackTest, AnItemWithoutAnAnchorIsWornAtTheRootAndAnUnknownModelIsListedWithoutOne) {
    backpack->Equip(Item("Helmet", BodyPart::Shoes, {0, 1}));
    ASSERT_NE(view->TryGetItem(BodyPart::Shoes), nullptr);
    EXPECT_EQ(view->TryGetItem(BodyPart::Shoes)->GetTransform()->Parent(), nullptr);

    backpack->Equip(Item("NoSuchModel", BodyPart::Helmet, {0, 1}));
    EXPECT_EQ(view->TryGetItem(BodyPart::Helmet), nullptr);
    EXPECT_EQ(backpack->EquipmentItems().size(), 2u);
    // Both items count, the one without a model included: 10 + 1 + 1 = 12.
    EXPECT_EQ(owner->Stats()->HealthPointsStat()->RawValue(), 12);
}

} // namespace
