/*
 * Checks which hand an attack uses and when its damage callback runs. The hand follows from a
 * count of attacks, and the callback waits until an animation event method is called, which the
 * tests do themselves. The items view has to be passed to Init first, as the weapon kind is read
 * from it.
 */
#include "game/gameplay/entities/player/PlayerAnimator.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/equipment/ItemsBackpackView.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace Core::Entities {
namespace {

using Configs::Equipment::WeaponType;
using Equipment::BodyPart;

class PlayerAnimatorTest : public Orvelle::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* hero = Engine::GameObject::Create("Hero");
        view = hero->AddComponent<Equipment::ItemsBackpackView>();
        animator = hero->AddComponent<PlayerAnimator>();
        animator->Init(*view);
    }
    static Equipment::EquipmentItemData Weapon(WeaponType type) {
        Equipment::EquipmentItemData item;
        // Used for both weapons, including the one that ends up in the right hand: the order in
        // which they are added decides the hand.
        item.SetPart(BodyPart::LeftHandWeapon);
        item.SetWeaponType(type);
        return item;
    }

    Equipment::ItemsBackpackView* view = nullptr;
    PlayerAnimator* animator = nullptr;
};

TEST_F(PlayerAnimatorTest, AttacksAlternateHandsRightFirstAndReadThatHandsWeapon) {
    view->AddItem(Weapon(WeaponType::Melee)); // the right hand
    view->AddItem(Weapon(WeaponType::Range)); // the left hand
    // An even count means left and an odd one right, so the first attack, number 1, is the right
    // hand's.
    EXPECT_TRUE(animator->IsLeftHand()) << "no attack yet: an even count";
    animator->PlayAttack([] {});
    EXPECT_EQ(animator->GetCurrentWeaponType(), WeaponType::Melee);
    animator->PlayAttack([] {});
    EXPECT_EQ(animator->GetCurrentWeaponType(), WeaponType::Range);
    animator->PlayAttack([] {});
    EXPECT_EQ(animator->GetCurrentWeaponType(), WeaponType::Melee);
    EXPECT_EQ(animator->AnimationCounter(), 3);
}

TEST_F(PlayerAnimatorTest, AHitLandsOnceAndAnInterruptedMeleeAttackNeverLands) {
    int hits = 0;
    animator->PlayAttack([&] { ++hits; });
    animator->OnDamageDealt();
    // The first event used the callback up, so a repeated one finds nothing to run.
    animator->OnDamageDealt();
    EXPECT_EQ(hits, 1);
    animator->PlayAttack([&] { ++hits; });
    animator->InterruptAttack();
    animator->OnDamageDealt();
    EXPECT_EQ(hits, 1);
    // The second attack's callback is held for the melee and the ranged event separately, and
    // InterruptAttack drops just the melee one.
    animator->OnRangeDamageDealt();
    EXPECT_EQ(hits, 2) << "the ranged hit stays pending through an interruption";
}

} // namespace
} // namespace Core::Entities
