/*
 * Follows one attack from request to readiness: Hit starts a swing, the animator's hit event lands
 * the damage, and a cooldown then runs until the next request is accepted. The animator is a fake
 * that keeps the callback until a test fires it, and time passes through Tick alone, so a test can
 * stop between any two of these steps. The last test leaves the attack out and checks how a damage
 * dealer spreads damage over several targets.
 */
#include "game/gameplay/entities/attack/EntityAttack.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/attack/DamageDealer.h"
#include "game/gameplay/equipment/ManualStatsData.h"
#include "game/support/ExactFrameTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Core::Entities;
using Orvelle::Testing::ExactFrameTest;

namespace {

/// An animator wrapper whose hit event the test fires by hand.
class HandAnimator final : public AnimatorInterlayer {
public:
    void PlayAttack(std::function<void()> damageDealt) override {
        // Kept, not called: the swing stays under way until FireHitEvent. A further attack
        // overwrites a callback that was still waiting.
        pending = std::move(damageDealt);
        ++attacks;
    }
    void InterruptAttack() override {
        pending = nullptr;
        ++interrupts;
    }
    void SetSpeed(float) override {}
    void FireHitEvent() {
        // The callback is taken out before it runs, so a second event does nothing and a callback
        // that starts a new attack can store its own without losing it. The explicit null is
        // needed because a moved-from std::function may still hold something.
        auto hit = std::move(pending);
        pending = nullptr;
        if (hit) {
            hit();
        }
    }

    // Open to the tests, so that one can keep a copy and fire it after the swing was interrupted.
    std::function<void()> pending;
    int attacks = 0;
    int interrupts = 0;
};

class Fighter final : public Entity {};

// Damage comes first, then health. A new object is made per call, so two fighters never share
// their health.
std::shared_ptr<ManualStats> Stats(int damage, int health) {
    return std::make_shared<ManualStats>(Core::Equipment::ManualStatsData(damage, health));
}

int Lines(const Engine::LogCapture& log, const std::string& text) {
    // Counts lines equal to the whole text; a line that merely contains it does not count.
    return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                          [&](const auto& line) { return line.text == text; }));
}

/// An attacker with a hand-driven animator and a 0.5 s cooldown, and its target.
class EntityAttackTest : public ExactFrameTest {
protected:
    void SetUp() override {
        ExactFrameTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Attacker");
        owner = object->AddComponent<Fighter>();
        owner->SetStats(Stats(10, 100));
        animator = object->AddComponent<HandAnimator>();
        attack = object->AddComponent<EntityAttack>();
        attack->Init(*owner, runner, animator, 0.5f);
        target = Engine::GameObject::Create("Target")->AddComponent<Fighter>();
        target->SetStats(Stats(5, 100));
    }
    [[nodiscard]] float TargetHealth() const { return target->Stats()->HealthPointsStat()->RawValue(); }
    void HitTarget(int damage, int additive) {
        attack->Hit(std::make_shared<DamageDealer>(*target, damage), additive);
    }

    Fighter* owner = nullptr;
    Fighter* target = nullptr;
    HandAnimator* animator = nullptr;
    EntityAttack* attack = nullptr;
    Engine::LogCapture log;
};

TEST_F(EntityAttackTest, TheHitLandsOnTheEventWithTheAdditiveThenCoolsDown) {
    HitTarget(12, 3);
    EXPECT_TRUE(attack->IsAttacking());
    EXPECT_FALSE(attack->CanAttack());
    EXPECT_EQ(TargetHealth(), 100.0f) << "nothing lands before the hit event";

    animator->FireHitEvent();
    EXPECT_EQ(TargetHealth(), 85.0f) << "12 with additive 3 removes 15";
    EXPECT_FALSE(attack->IsAttacking());
    EXPECT_FALSE(attack->CanAttack()) << "cooling";

    HitTarget(12, 0);
    EXPECT_EQ(animator->attacks, 1) << "a request while cooling is dropped";
    // The half second has to end between the 31st and the 33rd tick after the impact. A different
    // frame length or cooldown moves both counts.
    Tick(31);
    EXPECT_FALSE(attack->CanAttack());
    Tick(2);
    EXPECT_TRUE(attack->CanAttack()) << "ready half a second after the impact";
}

TEST_F(EntityAttackTest, ARequestWhileSwingingIsDropped) {
    HitTarget(10, 0);
    HitTarget(50, 0);
    EXPECT_EQ(animator->attacks, 1);
    animator->FireHitEvent();
    EXPECT_EQ(TargetHealth(), 90.0f);
}

TEST_F(EntityAttackTest, AnInterruptedSwingLandsNothingAndIsReadyAtOnce) {
    HitTarget(10, 0);
    // Copied before the interruption, since InterruptAttack empties `pending`.
    auto stale = animator->pending;
    attack->InterruptHit();
    attack->InterruptHit();
    EXPECT_EQ(Lines(log, "Interrupt!"), 1) << "only a swing under way is interrupted";
    EXPECT_TRUE(attack->CanAttack());
    EXPECT_FALSE(attack->IsAttacking());
    stale();
    EXPECT_EQ(TargetHealth(), 100.0f) << "the interrupted swing's event lands nothing";

    HitTarget(20, 0);
    // A new swing is under way now, so checking just that the attack is busy would let the old
    // callback land. It has to be tied to the swing that made it.
    stale();
    EXPECT_EQ(TargetHealth(), 100.0f) << "nor on the next swing";
    animator->FireHitEvent();
    EXPECT_EQ(TargetHealth(), 80.0f);
}

TEST_F(EntityAttackTest, ADeadOwnerNeitherStartsNorLandsASwing) {
    HitTarget(10, 0);
    owner->ApplyDamage(1000);
    animator->FireHitEvent();
    EXPECT_EQ(TargetHealth(), 100.0f) << "the fallen attacker's pending hit is lost";
    // Longer than the cooldown, so the refusal that follows comes from the dead owner and not from
    // cooling.
    Tick(40);
    HitTarget(10, 0);
    EXPECT_EQ(animator->attacks, 1);
}

TEST_F(EntityAttackTest, WithoutAnAnimatorTheHitLandsAtOnce) {
    // With no event to wait for, Hit deals the damage itself and goes straight on to cooling: 100
    // - 7 = 93.
    attack->Init(nullptr);
    HitTarget(7, 0);
    EXPECT_EQ(TargetHealth(), 93.0f);
    EXPECT_FALSE(attack->CanAttack());
}

TEST_F(EntityAttackTest, DestroyingTheAttackStopsItsCooldown) {
    HitTarget(10, 0);
    animator->FireHitEvent();
    // Other routines may share the runner, so the test compares counts and does not expect zero.
    const size_t running = runner->RunningCount();
    Engine::Object::Destroy(attack->GetGameObject());
    // Two ticks let the deferred destruction happen and are far too few for the cooldown to run
    // out by itself.
    Tick(2);
    EXPECT_EQ(runner->RunningCount(), running - 1) << "the cooldown ended with its attack";
}

TEST(DamageDealerTest, EachTargetTakesItsDamagePlusTheAdditiveInOrderAndTheFallenAreSkipped) {
    Engine::Runtime runtime;
    auto* first = Engine::GameObject::Create("First")->AddComponent<Fighter>();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<Fighter>();
    auto* fallen = Engine::GameObject::Create("Fallen")->AddComponent<Fighter>();
    for (Fighter* fighter : {first, second, fallen}) {
        fighter->SetStats(Stats(1, 50));
    }
    // Killed before the subscriptions are made, so this hit does not appear in `order`.
    fallen->ApplyDamage(50);
    std::vector<std::string> order;
    // Declared after `order`, so it is destroyed first and no handler outlives the list it writes
    // to.
    Engine::SubscriptionBag bag;
    for (Fighter* fighter : {first, second, fallen}) {
        bag += fighter->DamageApplied().Subscribe([&order, fighter](AppliedDamage hit) {
            order.push_back(fighter->GetGameObject()->Name() + " " + std::to_string(hit.Damage));
        });
    }
    DamageDealer dealer({{first, 9}, {second, 4}, {fallen, 9}});
    // Were 99 to replace the 9, the first hit below would be 99 + 2 = 101 instead of 11.
    dealer.AddTarget(*first, 99);
    EXPECT_EQ(dealer.TargetsCount(), 3) << "a target already held keeps its damage";
    dealer.DealDamage(2);
    EXPECT_EQ(order, (std::vector<std::string>{"First 11", "Second 6"}));
    dealer.ClearTargets();
    EXPECT_EQ(dealer.TargetsCount(), 0);
}

} // namespace
