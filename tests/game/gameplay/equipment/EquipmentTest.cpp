/*
 * Checks equipment data from authored JSON up to a worn skin: configs become items whose stats
 * depend on the weapon type, stat values print themselves and notify subscribers, an item model
 * switches between two child views, and a skin provider turns a skin's item names into items for a
 * wearer. The data tests build values in memory, the model test runs on the engine fixture, and
 * the provider test writes asset files to a temporary directory before loading them.
 */
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/equipment/EquipmentItemData.h"
#include "game/gameplay/equipment/EquipmentSkinConfig.h"
#include "game/gameplay/equipment/EquipmentSkinProvider.h"
#include "game/gameplay/equipment/IEquipCustomization.h"
#include "game/gameplay/equipment/ItemModel.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/gameplay/equipment/Stats.h"
#include "game/shell/configs/GameAssets.h"
#include "game/shell/configs/WeaponEquipmentItemConfig.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Core::Equipment;
using Core::Configs::Equipment::EquipmentItemConfig;
using Core::Configs::Equipment::WeaponEquipmentItemConfig;
using Core::Configs::Equipment::WeaponType;

namespace {

template <class T>
T Config(const std::string& json) {
    return Engine::Json::FromText<T>(json);
}

} // namespace

TEST(EquipmentItemDataTest, WeaponsKeepDamageOnlyAndEverythingElseHealthOnly) {
    struct Case {
        const char* name;
        const EquipmentItemConfig* config;
        WeaponType weaponType;
        ManualStatsData expected;
    };
    const auto melee = Config<WeaponEquipmentItemConfig>(
        R"({"_stats": {"_damage": 10, "_healthPoints": 5}, "_part": 6, "_price": 40, "WeaponType": 1,
            "ItemModelTemplate": "AxeModel"})");
    const auto helmet = Config<EquipmentItemConfig>(
        R"({"_stats": {"_damage": 3, "_healthPoints": 20}, "_part": 0, "_price": 25})");
    // The rule follows the weapon type and not the config class: this is a weapon config with type
    // None, so its damage of 4 is dropped and its health of 9 is kept.
    const auto unarmedWeapon = Config<WeaponEquipmentItemConfig>(
        R"({"_stats": {"_damage": 4, "_healthPoints": 9}, "_part": 5, "_price": 10, "WeaponType": 0})");
    const Case cases[] = {
        {"melee weapon", &melee, WeaponType::Melee, {10, 0}},
        {"helmet", &helmet, WeaponType::None, {0, 20}},
        {"weapon authored as None", &unarmedWeapon, WeaponType::None, {0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the item is built, so the last check in the loop can tell whether dropping
        // a stat from the item also changed the config it came from.
        const ManualStatsData authored = c.config->Stats();
        EquipmentItemData item(*c.config);
        EXPECT_EQ(item.WeaponType(), c.weaponType);
        EXPECT_EQ(item.Stats(), c.expected);
        EXPECT_EQ(item.Price(), c.config->Price());
        EXPECT_EQ(item.Part(), c.config->Part());
        EXPECT_EQ(item.ItemModelTemplate(), c.config->ItemModelTemplate());
        EXPECT_EQ(c.config->Stats(), authored) << "the configuration stays as authored";
    }
    EquipmentItemData item(melee);
    item.SetStats({7, 30}); // a generated level reprices the item: the rule still holds
    EXPECT_EQ(item.Stats(), (ManualStatsData{7, 0}));
}

TEST(EquipmentStatsTextTest, ListsOnlyTheNonZeroValues) {
    struct Case {
        int damage;
        int health;
        const char* text;
    };
    // The -2 row shows that zero is what gets left out, not values below it; with both stats
    // present the damage comes first, and a newline stands only between the two.
    const Case cases[] = {
        {5, 0, "DMG 5"}, {0, 7, "HP 7"}, {5, 7, "DMG 5\nHP 7"}, {0, 0, ""}, {-2, 0, "DMG -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ManualStatsData(c.damage, c.health).ToString(), c.text);
        // Stats would hold a damage of -2 as 0 and print an empty text, so the negative row
        // applies to ManualStatsData alone.
        if (c.damage >= 0) {
            EXPECT_EQ(Stats(c.damage, c.health).ToString(), c.text);
        }
    }
}

TEST(EquipmentStatsTest, ReportsEachRealChangeAndNeverGoesBelowZero) {
    Stats stats(5, 0);
    std::vector<std::pair<int, int>> seen;
    auto subscription = stats.ValueChanged().Subscribe([&](Stats& changed) {
        EXPECT_EQ(&changed, &stats);
        seen.emplace_back(changed.Damage(), changed.HealthPoints());
    });
    // Adding (0, 7) to (5, 0) must raise one event carrying (5, 7): a zero on the right raises no
    // event of its own.
    Stats& result = (stats += Stats(0, 7));
    EXPECT_EQ(&result, &stats);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 7}})) << "the zero damage on the right is skipped";
    stats.SetDamage(5); // unchanged
    // Results are held at zero: -3 is stored as 0, giving the event (5, 0), and 5 - 9 ends at 0,
    // giving (0, 0).
    stats.SetHealthPoints(-3);
    stats -= Stats(9, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 7}, {5, 0}, {0, 0}}));
    EXPECT_EQ(Stats(-4, -1).LargestStat(), 0);
    EXPECT_EQ(Stats(3, 8).LargestStat(), 8);
}

TEST(EquipmentStatsTest, ACopyHasTheValuesButNotTheListeners) {
    Stats original(4, 9);
    int heard = 0;
    auto subscription = original.ValueChanged().Subscribe([&](Stats&) { ++heard; });
    Stats copy(original);
    copy += Stats(1, 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(copy.Damage(), 5);
    EXPECT_EQ(original.Damage(), 4);
}

class ItemModelTest : public Orvelle::Testing::EngineTest {};

TEST_F(ItemModelTest, SwitchesBetweenItsTwoLooksOnlyWhenBothExist) {
    auto* model = Engine::GameObject::Create("Sword")->AddComponent<ItemModel>();
    model->SetPlayerView(); // no views: nothing
    model->CreateViews();
    ASSERT_NE(model->OnPlayerView(), nullptr);
    EXPECT_EQ(model->OnPlayerView()->GetGameObject()->Name(), "PlayerView");
    EXPECT_EQ(model->PostamentView()->GetGameObject()->Name(), "PostamentView");
    EXPECT_EQ(model->PostamentView()->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(model->PostamentView()->GetGameObject()->Parent(), model->GetGameObject());

    model->SetPostamentView();
    EXPECT_TRUE(model->PostamentView()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->OnPlayerView()->GetGameObject()->ActiveSelf());
    model->SetPlayerView();
    EXPECT_TRUE(model->OnPlayerView()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(model->PostamentView()->GetGameObject()->ActiveSelf());

    // With one look missing both switches are ignored.
    Engine::Transform* worn = model->OnPlayerView();
    // The player view was the last one switched on, so if the postament switch acted with one look
    // null it would hide this transform; its staying active shows the call was skipped.
    model->AssignViews(worn, nullptr);
    model->SetPostamentView();
    EXPECT_TRUE(worn->GetGameObject()->ActiveSelf());
}

namespace {

// Stands in for the wearer and keeps copies of what it is given in call order, so the items can be
// examined after Init has returned.
class RecordingBackpack : public IEquipCustomization {
public:
    void EquipCustomization(const EquipmentItemData& item) override { worn.push_back(item); }
    std::vector<EquipmentItemData> worn;
};

} // namespace

TEST(EquipmentSkinProviderTest, WearsTheSkinsItemsInOrderAndNothingWithoutASkin) {
    Orvelle::Testing::TempDir root;
    Orvelle::Testing::TempDir::Write(
        root / "equipment-items/Cap.json",
        R"({"type": "EquipmentItemConfig", "_stats": {"_damage": 0, "_healthPoints": 5},
                                         "_part": 0, "_price": 10, "ItemModelTemplate": "CapModel"})");
    Orvelle::Testing::TempDir::Write(
        root / "equipment-items/Club.json",
        R"({"type": "WeaponEquipmentItemConfig", "_stats": {"_damage": 3, "_healthPoints": 0},
                                         "_part": 6, "_price": 20, "WeaponType": 1, "ItemModelTemplate": "ClubModel"})");
    // Club is named before Cap, against both alphabetical order and the order in which the files
    // are written, so the order worn can come only from this list.
    Orvelle::Testing::TempDir::Write(root / "equipment-skins/Rival.json",
                                     R"({"_equipments": ["Club", "Cap"]})");
    Engine::Assets assets;
    Core::Configs::RegisterGameAssets(assets);
    assets.Load(root.Path());

    RecordingBackpack backpack;
    EquipmentSkinProvider provider;
    // A null skin is a valid argument meaning nothing to wear, and the same provider can be
    // initialised again afterwards with a real skin.
    provider.Init(backpack, nullptr);
    EXPECT_TRUE(backpack.worn.empty());

    provider.Init(backpack, &assets.Get<EquipmentSkinConfig>("Rival"));
    ASSERT_EQ(backpack.worn.size(), 2u);
    EXPECT_EQ(backpack.worn[0].ItemModelTemplate(), "ClubModel");
    EXPECT_EQ(backpack.worn[0].WeaponType(), WeaponType::Melee);
    EXPECT_EQ(backpack.worn[1].Part(), BodyPart::Helmet);
    EXPECT_EQ(backpack.worn[1].Stats(), (ManualStatsData{0, 5}));
}
