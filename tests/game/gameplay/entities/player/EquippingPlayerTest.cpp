/*
 * Creates the stage hero from the game's template and checks where its stats and items go. Init
 * works from the meta stats but leaves them alone: bought items raise a copy that belongs to the
 * stage, and the shared record passes that copy and the items on to the hero of the fight. The
 * second test covers the link between movement and buying, which is allowed only at a standstill.
 */
#include "game/gameplay/entities/player/EquippingPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/entities/MovementSpeedStat.h"
#include "game/gameplay/entities/player/FightingPlayers.h"
#include "game/gameplay/equipment/ItemsBackpack.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "game/gameplay/templates/GameTemplates.h"
#include "support/EngineTest.h"

#include <memory>

using namespace Core::Entities;
using Core::Equipment::BodyPart;
using Core::Equipment::EquipmentItemData;

namespace {

EquipmentItemData Helmet(int health) {
    EquipmentItemData item;
    item.SetItemModelTemplate("VikingHelmetModel");
    item.SetPart(BodyPart::Helmet);
    // Damage comes first here and is 0, so the helmet changes health alone.
    item.SetStats({0, health});
    return item;
}

/// The stage's hero built from the game's own template, initialised from meta stats of 10 health,
/// 3 damage and speed 5.
class EquippingPlayerTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before Instantiate is called below, which looks the hero's template up by its
        // name.
        Core::Templates::RegisterGameTemplates(templates);
        container.Bind<Engine::ObjectTemplates>().FromInstance(templates);
        player = templates.Instantiate(Core::Templates::EquippingPlayerTemplate, nullptr, container)
                     ->GetComponent<Player::EquippingPlayer>();
        // Health comes first in this constructor, unlike in the item stats above, where damage
        // does.
        meta.ManualStats = std::make_shared<ManualStats>(10, 3);
        meta.MovementSpeed = std::make_shared<MovementSpeedStat>(5.0f);
        player->Init(meta);
    }

    Engine::ObjectTemplates templates;
    Engine::DiContainer container;
    Core::Meta::PlayerMetaStats meta;
    Player::EquippingPlayer* player = nullptr;
};

TEST_F(EquippingPlayerTest, BoughtItemsRaiseTheStageCopyAndReachTheSharedRecordEvenAfterItWasMade) {
    ASSERT_NE(player->ItemsBackpack(), nullptr);
    // Fetched before the purchase on purpose: the item has to reach a record that somebody already
    // holds.
    const auto shared = player->GetSharedData();
    player->ItemsBackpack()->Equip(Helmet(5));

    EXPECT_EQ(player->GetSharedData(), shared);
    ASSERT_EQ(shared->EquipmentItems.size(), 1u);
    // 10 from the meta stats plus 5 from the helmet.
    EXPECT_EQ(shared->Stats()->HealthPointsStat()->RawValue(), 15.0f);
    EXPECT_EQ(meta.ManualStats->HealthPointsStat()->RawValue(), 10.0f) << "the meta stats stay untouched";
    EXPECT_NE(player->GetComponent<Core::Equipment::ItemsBackpackView>()->TryGetItem(BodyPart::Helmet),
              nullptr);

    // The fight's hero fights with the very same stats and wears the same items.
    auto* fighter = templates.Instantiate(Core::Templates::BossFightingPlayerTemplate, nullptr, container)
                        ->GetComponent<Player::BossFightingPlayer>();
    // The record is all that the fight's hero receives, so both its 15 health and its helmet must
    // come from there.
    fighter->Init(*shared);
    EXPECT_EQ(fighter->Stats()->HealthPointsStat()->RawValue(), 15.0f);
    EXPECT_NE(fighter->GetComponent<Core::Equipment::ItemsBackpackView>()->TryGetItem(BodyPart::Helmet),
              nullptr);
}

TEST_F(EquippingPlayerTest, TheHeroCanBuyOnlyWhileStandingStillAndRunsAtTheMetaSpeed) {
    auto* movement = player->PlayerMovement();
    ASSERT_NE(movement, nullptr);
    EXPECT_TRUE(player->CanBuy());

    // The velocity is set within the call, so the speed can be read without a tick. A direction of
    // length 1 gives exactly the stat's 5.
    movement->Move({0, 0, 1});
    EXPECT_NEAR(player->GetComponent<Engine::Rigidbody>()->Velocity().Magnitude(), 5.0f, 1e-3f);
    EXPECT_FALSE(player->CanBuy());

    player->SetPause(true);
    EXPECT_TRUE(player->CanBuy()) << "pausing stops the hero";
}

} // namespace
