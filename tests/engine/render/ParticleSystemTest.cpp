/*
 * Drives particle systems through fixed ticks and checks counts, states and particle data against
 * times worked out by hand. MakeSystem supplies a silent system, so particles come only from the
 * rates, bursts and Emit calls a test asks for. The expected numbers rest on 60 ticks to the
 * second. Several tests go a tick or two past a boundary so that rounding in the summed time
 * cannot decide the result.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class ParticleSystemTest : public Orvelle::Testing::EngineTest {
protected:
    /// A system set up before it wakes, as a template would be: it does not play by itself, and
    /// its particles live long unless told otherwise.
    static ParticleSystem* MakeSystem(const std::string& name = "Effect", Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // The object sleeps while it is configured. Added to an active object, the system would
        // start with its default settings before playOnAwake could be cleared.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Main().playOnAwake = false;
        system->Main().startLifetime = 100.0f;
        system->Emission().rateOverTime = 0.0f;
        object->SetActive(true);
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, GetsARendererAndPlaysOnAwake) {
    // The object is active from the start here, so the system wakes with its defaults as soon as
    // it is added.
    GameObject* object = GameObject::Create("Effect");
    auto* system = object->AddComponent<ParticleSystem>();
    EXPECT_NE(object->GetComponent<ParticleSystemRenderer>(), nullptr);
    EXPECT_TRUE(system->IsEmitting());
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsOncePerCycle) {
    ParticleSystem* system = MakeSystem();
    system->Main().duration = 1.0f;
    system->Emission().rateOverTime = 30.0f;
    // The bursts are listed out of time order on purpose: each must fire at its own time, wherever
    // it stands in the list.
    system->Emission().bursts = {{0.5f, 7}, {0.0f, 5}};
    system->Play();
    Tick(30); // half a second
    // 30 per second over half a second gives 15, plus the burst of 5 at the start and the burst of
    // 7 at 0.5 seconds.
    EXPECT_EQ(system->ParticleCount(), 15 + 5 + 7);
    Tick(30);
    EXPECT_EQ(system->ParticleCount(), 30 + 5 + 7) << "the next cycle's first burst has not come yet";
    // After 62 ticks the rate has produced 62 / 60 * 30 = 31 particles, and the second cycle has
    // begun with its burst of 5.
    Tick(2);
    EXPECT_EQ(system->ParticleCount(), 31 + 5 + 7 + 5) << "a new cycle bursts again";
}

TEST_F(ParticleSystemTest, OneCycleThenPlaysOnUntilTheLastParticleDies) {
    ParticleSystem* system = MakeSystem();
    system->Main().loop = false;
    system->Main().duration = 0.5f;
    system->Main().startLifetime = 1.0f;
    system->Emission().bursts = {{0.0f, 3}};
    system->Play();
    // One tick more than the 30 that fill the duration of 0.5 seconds.
    Tick(31);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying()) << "particles still alive";
    EXPECT_EQ(system->ParticleCount(), 3);
    // 62 ticks in all, just past the lifetime of 1 second for particles born at the start.
    Tick(31);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutOrClearsThem) {
    ParticleSystem* system = MakeSystem();
    system->Play();
    // Emit works regardless of the rate, which is 0 here.
    system->Emit(4);
    system->Stop();
    Tick();
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(system->ParticleCount(), 4);
    // A system counts as playing while it has particles, even when it no longer emits.
    EXPECT_TRUE(system->IsPlaying());
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldNot) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", parent->GetTransform());
    parent->Play(false);
    EXPECT_FALSE(child->IsEmitting());
    parent->Play();
    EXPECT_TRUE(child->IsEmitting());
    // Gives the child live particles, so that it stops playing only if the clearing reaches it as
    // well.
    child->Emit(2);
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, NeverMoreThanTheMaximum) {
    ParticleSystem* system = MakeSystem();
    system->Main().maxParticles = 5;
    system->Emit(3);
    // Only 2 of these 4 still fit beside the first 3.
    system->Emit(4);
    EXPECT_EQ(system->ParticleCount(), 5);
    std::vector<Particle> many(9);
    system->SetParticles(many);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, StopActionRunsOnceTheSystemHasFinished) {
    ParticleSystem* disabling = MakeSystem("Disable");
    ParticleSystem* destroying = MakeSystem("Destroy");
    // A Ref turns false once its object is destroyed, whereas a plain pointer could not be tested
    // afterwards.
    Ref<GameObject> destroyed(destroying->GetGameObject());
    for (ParticleSystem* s : {disabling, destroying}) {
        s->Main().loop = false;
        // At 60 ticks a second, the cycle lasts 6 ticks and its particle 12.
        s->Main().duration = 0.1f;
        s->Main().startLifetime = 0.2f;
        s->Emission().bursts = {{0.0f, 1}};
    }
    disabling->Main().stopAction = ParticleStopAction::Disable;
    destroying->Main().stopAction = ParticleStopAction::Destroy;
    disabling->Emit(1); // emitted without playing: no stop action
    // 20 ticks outlast the particle's 12, so the system runs empty without ever having been
    // played, and the object must stay active.
    Tick(20);
    EXPECT_TRUE(disabling->GetGameObject()->ActiveSelf());

    disabling->Play();
    destroying->Play();
    Tick(6);
    EXPECT_TRUE(disabling->GetGameObject()->ActiveSelf()) << "its particle still lives";
    // 18 ticks since Play cover the duration and the lifetime together, 0.1 + 0.2 seconds, so both
    // systems have finished.
    Tick(12);
    EXPECT_FALSE(disabling->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleSystemTest, ParticlesMoveAndFallInTheirSpace) {
    ParticleSystem* local = MakeSystem("Local");
    ParticleSystem* world = MakeSystem("World");
    world->Main().simulationSpace = ParticleSimulationSpace::World;
    for (ParticleSystem* s : {local, world}) {
        s->Main().gravityModifier = 2.0f;
        ParticleEmitParams params;
        params.position = Vector3::Zero();
        params.velocity = Vector3{1, 0, 0};
        s->Emit(params, 1);
    }
    // Moved after emission, the objects must leave the stored positions alone: a local particle
    // stays relative to its system, and a world particle stays where it was born.
    local->GetTransform()->SetPosition({0, 0, 10});
    world->GetTransform()->SetPosition({0, 0, 10});
    // One second: a speed of 1 covers one unit along x, and doubled gravity adds 2 * 9.81
    // downwards.
    Tick(60);
    for (ParticleSystem* s : {local, world}) {
        const Particle& p = s->Particles().front();
        EXPECT_NEAR(p.velocity.y, -2.0f * 9.81f, 1e-3f) << s->GetGameObject()->Name();
        EXPECT_NEAR(p.position.x, 1.0f, 1e-4f) << s->GetGameObject()->Name();
        EXPECT_NEAR(p.position.z, 0.0f, 1e-6f) << "stored in its own space";
    }
}

TEST_F(ParticleSystemTest, EmitParamsReplaceTheStartValues) {
    ParticleSystem* system = MakeSystem();
    system->Main().startColor = Color::Red();
    system->Main().startSize = 3.0f;
    ParticleEmitParams params;
    params.startColor = Color::Blue();
    params.startSize3D = Vector3{4, 1, 1};
    params.startLifetime = 2.0f;
    params.position = Vector3{0, 5, 0};
    system->Emit(params, 1);
    // Emitted without parameters, to show that the earlier overrides applied to that one call
    // only. The single start size of 3 fills all three axes.
    system->Emit(1);
    const Particle& custom = system->Particles()[0];
    EXPECT_EQ(custom.startColor, Color::Blue());
    EXPECT_EQ(custom.startSize, (Vector3{4, 1, 1}));
    EXPECT_FLOAT_EQ(custom.remainingLifetime, 2.0f);
    EXPECT_EQ(custom.position, (Vector3{0, 5, 0}));
    const Particle& plain = system->Particles()[1];
    EXPECT_EQ(plain.startColor, Color::Red());
    EXPECT_EQ(plain.startSize, (Vector3{3, 3, 3}));
}

TEST_F(ParticleSystemTest, CustomDataAndParticleEditsRoundTrip) {
    ParticleSystem* system = MakeSystem();
    system->Emit(3);
    std::vector<Vector4> data;
    EXPECT_EQ(system->GetCustomParticleData(data, ParticleCustomData::Custom1), 3);
    // Only the last particle's entry changes, and only in the copy, until SetCustomParticleData
    // writes it back.
    data.back() = {91900, 0, 0, 2};
    system->SetCustomParticleData(data, ParticleCustomData::Custom1);
    EXPECT_EQ(system->Particles()[2].custom1, (Vector4{91900, 0, 0, 2}));
    EXPECT_EQ(system->Particles()[2].custom2, Vector4::Zero());

    std::vector<Particle> particles;
    system->GetParticles(particles);
    // GetParticles fills a copy, so this edit counts only after SetParticles, and the particle is
    // gone after the next tick.
    particles[0].remainingLifetime = 0.0f; // ends it
    system->SetParticles(particles);
    Tick();
    EXPECT_EQ(system->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, LeavesTheGameRandomSequenceAlone) {
    Random::InitState(7);
    float expected = Random::Value();
    // The same seed must give the same first value again. Had creating the system or its 50 random
    // speeds drawn from this sequence, the next value would be a later one.
    Random::InitState(7);
    ParticleSystem* system = MakeSystem();
    system->Main().startSpeed = ParticleRange(1.0f, 5.0f);
    system->Emit(50);
    EXPECT_EQ(Random::Value(), expected);
}
