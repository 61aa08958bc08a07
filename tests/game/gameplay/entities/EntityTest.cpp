/*
 * Tests how a fighter takes hits, dies, comes back to life and passes work on to its movement,
 * attack and animator parts. Make builds a fighter with known stats, and HitRecorder turns the
 * fighter's events into one ordered list of strings, so a test compares the whole course of a hit
 * at once. The recorder subscribes to the health stat, so stats must be set before it starts
 * watching. The fake components store what they are handed, or do nothing. The haptics record is
 * global, so it is cleared before each test.
 */
#include "game/gameplay/entities/Entity.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/di/DiContainer.h"
#include "engine/services/Haptics.h"
#include "game/gameplay/entities/AnimatorInterlayer.h"
#include "game/gameplay/entities/IEntityAttack.h"
#include "game/gameplay/entities/IEntityMovement.h"
#include "game/shell/bootstrap/RoutineRunner.h"
#include "support/EngineTest.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace Core::Entities;
using Orvelle::Testing::EngineTest;

namespace {

/// Writes every observable step of a hit into one ordered list.
class HitRecorder {
public:
    // The list holds only what happens after this call, so a test can hit the entity first and
    // leave that hit out. The entity must already have stats, because its health stat is
    // dereferenced here. The lambdas capture this, so the recorder must not move while it is
    // subscribed.
    void Watch(Entity& entity) {
        _bag += entity.Stats()->HealthPointsStat()->ValueChanged().Subscribe(
            [this](float value, float delta, float) {
                std::ostringstream line;
                // A stream prints a float with six significant digits, so 10.6f - 7.0f is written
                // as 3.6 and its rounding error stays out of the expected text.
                line << "health " << value << " " << delta;
                calls.push_back(line.str());
            });
        _bag += entity.DamageApplied().Subscribe([this](AppliedDamage hit) {
            calls.push_back("damage " + std::to_string(hit.Damage) + " " + std::to_string(hit.HealthRemoved));
        });
        _bag += entity.Died().Subscribe([this](Entity&) { calls.push_back("died"); });
        _bag += Entity::TakeDamageSoundRequested().Subscribe([this](TakeDamageSound sound) {
            // The count is read at the moment the sound is requested, so "after 1 haptic" proves
            // that the haptic came before the sound.
            const size_t played = Engine::Haptics::Played().size();
            calls.push_back(std::string(sound == TakeDamageSound::Monster ? "monster" : "character") +
                            " sound after " + std::to_string(played) + " haptic");
        });
    }

    std::vector<std::string> calls;

private:
    // Declared after calls and therefore destroyed before it, so the subscriptions go before the
    // list they write to.
    Engine::SubscriptionBag _bag;
};

// Keeps the pauses in call order and the move switch as a separate value, so a pause has no effect
// on CanMove here.
class FakeMovement : public Engine::Component, public IEntityMovement {
public:
    void SetPause(bool pause) override { pauses.push_back(pause); }
    [[nodiscard]] bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }

    std::vector<bool> pauses;
    bool canMove = true;
};

class FakeAttack : public Engine::Component, public IEntityAttack {
public:
    // Each call overwrites the last one, which lets a test see a second InitAttack replace the
    // interval of the first.
    void Init(Entity& owner, Core::Bootstrap::IRoutineRunner* routineRunner, IAnimator* animator,
              std::optional<float> attacksDeltaTime) override {
        // The parameters have the same names as the fields, so without this-> each line would
        // assign a parameter to itself.
        this->owner = &owner;
        this->routineRunner = routineRunner;
        this->animator = animator;
        this->attacksDeltaTime = attacksDeltaTime;
    }
    Entity* owner = nullptr;
    Core::Bootstrap::IRoutineRunner* routineRunner = nullptr;
    IAnimator* animator = nullptr;
    std::optional<float> attacksDeltaTime;
};

// SetAnimator and EnableAnimator are not overridden, so calls to them run the code of
// AnimatorInterlayer, which the last test checks.
class FakeAnimator : public AnimatorInterlayer {
public:
    void PlayAttack(std::function<void()>) override {}
    void InterruptAttack() override {}
    void SetSpeed(float) override {}
};

/// A fighter that cannot be hurt, as a player is under the immortality cheat.
class Untouchable : public Entity {
public:
    [[nodiscard]] bool CanApplyDamage() const override { return false; }
};

/// A turn-based hero: its hits ask for the character sound, and it can come back.
class Hero : public Entity {
public:
    // Health is raised before the death is reset, so the hero is not reset while still at zero
    // health. One is enough to live, since death comes when the whole part of health is 0.
    void Resurrect() {
        Stats()->HealthPointsStat()->SetRawValue(1.0f);
        ResetDeath();
    }

protected:
    [[nodiscard]] TakeDamageSound HitSound() const override { return TakeDamageSound::Character; }
};

class EntityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected texts count haptics from the start of the test, so haptics left by an
        // earlier test would shift them.
        Engine::Haptics::Reset();
    }

    // The stats start at 0 and are then set through each stat, so fractional health such as 10.6
    // stays as given. SetStats comes last and hands over finished stats. The component belongs to
    // its game object, so the test must not delete what it gets back.
    template <class T = Entity>
    T& Make(float health, float damage = 5.0f) {
        T* entity = Engine::GameObject::Create("Fighter")->AddComponent<T>();
        auto stats = std::make_shared<ManualStats>(0, 0);
        stats->DamageStat()->SetRawValue(damage);
        stats->HealthPointsStat()->SetRawValue(health);
        entity->SetStats(stats);
        return *entity;
    }
};

// Health falls by the damage as a float, but the health removed is counted in whole points. A hit
// of 20 on 10.6 takes away 10.6 and reports 10, because the whole part goes from 10 to 0. A hit of
// 0 changes no health and yet is reported with its haptic and sound. Death comes last, after the
// sound.
TEST_F(EntityTest, AHitLowersHealthReportsItPlaysFeedbackAndKillsAtZeroWholeHealth) {
    struct Case {
        float health;
        int damage;
        // Compared exactly, so the table repeats the subtraction 10.6f - 7.0f; the literal 3.6f is
        // a slightly different float.
        float healthAfter;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {10.6f, 7, 10.6f - 7.0f, {"health 3.6 -7", "damage 7 7", "monster sound after 1 haptic"}},
        // The later assignment of 0 raises nothing: health is already 0.
        {10.6f, 20, 0.0f, {"health 0 -10.6", "damage 20 10", "monster sound after 1 haptic", "died"}},
        // 0.5 left counts as dead and is set to 0.
        {3.5f,
         3,
         0.0f,
         {"health 0.5 -3", "damage 3 3", "monster sound after 1 haptic", "health 0 -0.5", "died"}},
        {5.0f, 0, 5.0f, {"damage 0 0", "monster sound after 1 haptic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " hit by " + std::to_string(c.damage));
        // Without this the second case would read "after 2 haptic".
        Engine::Haptics::Reset();
        Entity& entity = Make(c.health);
        HitRecorder recorder;
        recorder.Watch(entity);
        entity.ApplyDamage(c.damage);
        EXPECT_EQ(entity.Stats()->HealthPointsStat()->RawValue(), c.healthAfter);
        EXPECT_EQ(recorder.calls, c.calls);
        // Comparing the whole list also catches a second haptic or one of another strength.
        EXPECT_EQ(Engine::Haptics::Played(),
                  std::vector<Engine::HapticFeedback>{Engine::HapticFeedback::ImpactMedium});
    }
}

// The hit asks for 0 - 3 = -3, which differs from 0, so the stat reports a change although it
// stays at 0 with a delta of 0. The count is 2 because the killing hit already played one haptic.
// Neither the hit nor the direct call to Die reports a second death.
TEST_F(EntityTest, ADeadFighterStillReportsHitsButDiesOnlyOnce) {
    Entity& entity = Make(4.0f);
    entity.ApplyDamage(10);
    ASSERT_TRUE(entity.IsDead());
    HitRecorder recorder;
    recorder.Watch(entity);
    entity.ApplyDamage(3);
    entity.Die();
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"health 0 0", "damage 3 0", "monster sound after 2 haptic"}));
}

// The first hit takes 2 health to 0, Resurrect sets it to 1 and the second hit takes it to 0
// again. The second death is reported only if the reset also clears the mark of the first.
TEST_F(EntityTest, ABroughtBackFighterDiesAgain) {
    Hero& hero = Make<Hero>(2.0f);
    int deaths = 0;
    auto died = hero.Died().Subscribe([&](Entity&) { ++deaths; });
    hero.ApplyDamage(5);
    hero.Resurrect();
    EXPECT_FALSE(hero.IsDead());
    hero.ApplyDamage(5);
    EXPECT_EQ(deaths, 2);
}

// The refusal comes before every step of a hit, so not even the haptic plays.
TEST_F(EntityTest, AnEntityThatCannotBeDamagedIgnoresTheHitEntirely) {
    Untouchable& entity = Make<Untouchable>(10.0f);
    HitRecorder recorder;
    recorder.Watch(entity);
    entity.ApplyDamage(50);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(Engine::Haptics::Calls().empty());
    EXPECT_EQ(entity.Stats()->HealthPointsStat()->RawValue(), 10.0f);
}

// A plain Entity asks for the monster sound, as the first test shows, and HitSound is what changes
// it. The event passes just the kind of sound, not the entity that was hit.
TEST_F(EntityTest, TurnBasedHeroesAskForTheCharacterSound) {
    Hero& hero = Make<Hero>(10.0f);
    std::vector<TakeDamageSound> sounds;
    auto heard =
        Entity::TakeDamageSoundRequested().Subscribe([&](TakeDamageSound sound) { sounds.push_back(sound); });
    hero.ApplyDamage(1);
    EXPECT_EQ(sounds, std::vector<TakeDamageSound>{TakeDamageSound::Character});
}

// Make is not used here because it always sets stats. The hit must end in a warning, not in a null
// dereference.
TEST_F(EntityTest, AnEntityWithoutStatsLogsAndTakesNoHit) {
    Entity* entity = Engine::GameObject::Create("Empty")->AddComponent<Entity>();
    int hits = 0;
    auto applied = entity->DamageApplied().Subscribe([&](AppliedDamage) { ++hits; });
    entity->ApplyDamage(5);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(log.Contains("no stats", Engine::LogType::Warning));
}

// With no movement component the two setters do nothing and CanMove is false, even after
// SetCanMove(true). With one, each call is passed on in order.
TEST_F(EntityTest, PauseAndMoveSwitchesGoToTheMovementComponentWhenThereIsOne) {
    Entity& still = Make(10.0f);
    still.SetPause(true); // nothing to pause
    EXPECT_FALSE(still.CanMove());
    still.SetCanMove(true);

    Entity& walker = Make(10.0f);
    auto* movement = walker.GetGameObject()->AddComponent<FakeMovement>();
    walker.SetMovement(movement);
    walker.SetPause(true);
    walker.SetPause(false);
    EXPECT_EQ(movement->pauses, (std::vector<bool>{true, false}));
    walker.SetCanMove(false);
    EXPECT_FALSE(movement->canMove);
    EXPECT_FALSE(walker.CanMove());

    // The walker was given a raw pointer and must notice by itself that the component is gone. The
    // local pointer must not be used after this line either.
    Engine::Object::DestroyImmediate(movement);
    walker.SetPause(true); // a destroyed component is no longer there
    EXPECT_FALSE(walker.CanMove());
}

// A hit of 3 on 3 health leaves exactly 0. Death turns the move switch off and the reset turns it
// on again, with no call to SetCanMove from the test.
TEST_F(EntityTest, DeathStopsTheMovementAndABroughtBackHeroMayMoveAgain) {
    Hero& hero = Make<Hero>(3.0f);
    auto* movement = hero.GetGameObject()->AddComponent<FakeMovement>();
    hero.SetMovement(movement);
    hero.ApplyDamage(3);
    EXPECT_FALSE(movement->canMove);
    hero.Resurrect();
    EXPECT_TRUE(movement->canMove);
}

TEST_F(EntityTest, InitAttackHandsTheAttackItsOwnerRunnerAnimatorAndInterval) {
    auto* runner = Engine::GameObject::Create("Runner")->AddComponent<Core::Bootstrap::RoutineRunner>();
    Engine::DiContainer container;
    container.Bind<Core::Bootstrap::IRoutineRunner>().FromInstance(runner);
    // The entity is made by the container because the test hands it the runner in no other way.
    // The binding has to be in place before this call.
    Engine::GameObject* made = container.Instantiate(
        Engine::ObjectTemplate("Fighter", [](Engine::GameObject& root) { root.AddComponent<Entity>(); }));
    Entity& entity = *made->GetComponent<Entity>();
    entity.InitAttack(); // no attack: nothing happens
    auto* attack = entity.GetGameObject()->AddComponent<FakeAttack>();
    auto* animator = entity.GetGameObject()->AddComponent<FakeAnimator>();
    entity.SetAttack(attack);
    // Comes before InitAttack, which passes on the animator the entity holds at that moment.
    entity.InitAnimator(animator);
    EXPECT_EQ(entity.AnimatorInterlayer(), animator);
    entity.InitAttack(0.75f);
    EXPECT_EQ(attack->owner, &entity);
    EXPECT_EQ(attack->routineRunner, runner);
    EXPECT_EQ(attack->animator, animator);
    EXPECT_EQ(attack->attacksDeltaTime, 0.75f);
    // A call without an interval must clear the 0.75 from before, not keep it.
    entity.InitAttack();
    EXPECT_EQ(attack->attacksDeltaTime, std::nullopt);
    EXPECT_EQ(entity.Attack(), attack);
}

// The two argument types order their numbers differently: ManualStatsData(6, 0) adds 6 damage,
// while ManualStats(30, 0) takes 30 health. The results are read through a pointer taken earlier,
// so the test fails if the entity swaps in a new stats object.
TEST_F(EntityTest, AddAndRemoveStatsChangeTheSharedStatsInPlace) {
    Entity& entity = Make(100.0f, 10.0f);
    std::shared_ptr<ManualStats> held = entity.Stats();
    entity.AddStats(Core::Equipment::ManualStatsData(6, 0));
    entity.RemoveStats(ManualStats(30, 0));
    EXPECT_EQ(held->DamageStat()->RawValue(), 16.0f);
    EXPECT_EQ(held->HealthPointsStat()->RawValue(), 70.0f);
}

// EnableAnimator sets the enabled flag of the component given to SetAnimator, and it must do
// nothing while there is none.
TEST_F(EntityTest, TheAnimatorWrapperSwitchesItsAnimatorComponent) {
    Engine::GameObject* object = Engine::GameObject::Create("Model");
    auto* animator = object->AddComponent<FakeAnimator>();
    animator->EnableAnimator(false);                             // no engine animator yet: nothing happens
    auto* engineAnimator = object->AddComponent<FakeMovement>(); // any component stands in for it
    animator->SetAnimator(engineAnimator);
    animator->EnableAnimator(false);
    EXPECT_FALSE(engineAnimator->Enabled());
    animator->EnableAnimator(true);
    EXPECT_TRUE(engineAnimator->Enabled());
}

} // namespace
